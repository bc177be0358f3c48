/*
 * Checks the system language taken from the locale variables, and which addresses the opener
 * accepts or refuses with a warning.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/null/MemoryLog.h"
#include "host/sdl/SdlSystemInfo.h"
#include "host/sdl/SdlUrlOpener.h"

namespace qb {
namespace {

TEST(SdlSystemInfoTest, FallsBackOnTheLocaleVariables) {
    // The offscreen driver knows no preferred locales, so the variables decide.
    const char* before = std::getenv("LC_ALL");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = before ? before : "";
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(SdlSystemInfo().SystemLanguage(), "ja");
    EXPECT_TRUE(SdlSystemInfo().IsSystemLanguageJapanese());
    // A variable that was unset must be unset again, not left empty, or later tests in this
    // process would see a different environment.
    if (before) {
        setenv("LC_ALL", saved.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

TEST(SdlUrlOpenerTest, OpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool web;
    };
    for (const Case c : {Case{"https://example.org/privacy", true}, {"HTTP://example.org", true},
                         {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"https://", false},
                         {"https://a.org/x y", false}, {"https://a.org/\n--flag", false}, {"", false}}) {
        // Names the address in a failure message, since all the cases share one expectation. The
        // refused ones include a bare scheme, a space and a line break inside an address that
        // otherwise starts well.
        SCOPED_TRACE(c.url);
        EXPECT_EQ(SdlUrlOpener::IsWebAddress(c.url), c.web);
    }
    MemoryLog log;
    EXPECT_FALSE(SdlUrlOpener(log).OpenUrl("file:///etc/passwd"));
    EXPECT_THAT(log.Warnings(), ::testing::ElementsAre("[Browser] refused to open an address that is not http or https"));
}

}  // namespace
}  // namespace qb
