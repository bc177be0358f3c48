#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>

#include "host/TestLog.h"
#include "host/sdl/SdlSystemInfo.h"
#include "host/sdl/SdlUrlOpener.h"
#include "host/sdl/SystemClock.h"

namespace qb {
namespace {

TEST(SdlSystemInfoTest, TakesTheLanguageFromALocaleName) {
    struct Case {
        const char* locale;
        const char* language;
    };
    for (const Case c : {Case{"ja_JP.UTF-8", "ja"}, {"ja", "ja"}, {"en_US", "en"}, {"EN-gb", "en"}, {"fil_PH", "fil"},
                         {"C", ""}, {"POSIX", ""}, {"C.UTF-8", ""}, {"", ""}, {"x", ""}}) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(SdlSystemInfo::LanguageOfLocale(c.locale), c.language);
    }
}

TEST(SdlSystemInfoTest, AlwaysAnswersWithALanguage) {
    EXPECT_FALSE(SdlSystemInfo().SystemLanguage().empty());
}

TEST(SdlUrlOpenerTest, OpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool web;
    };
    for (const Case c : {Case{"https://example.org/privacy", true}, {"HTTP://example.org", true},
                         {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"https://", false},
                         {"https://a.org/x y", false}, {"https://a.org/\n--flag", false}, {"", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(SdlUrlOpener::IsWebAddress(c.url), c.web);
    }
    test::TestLog log;
    EXPECT_FALSE(SdlUrlOpener(log).OpenUrl("file:///etc/passwd"));
    EXPECT_THAT(log.Warnings(), ::testing::ElementsAre("[Browser] refused to open an address that is not http or https"));
}

TEST(SystemClockTest, GivesTheLocalDateAndTime) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const LocalDateTime t = SystemClock().Now();
    EXPECT_EQ(t.year, local.tm_year + 1900);
    EXPECT_EQ(t.month, local.tm_mon + 1);
    EXPECT_GE(t.day, 1);
    EXPECT_LE(t.day, 31);
    EXPECT_LE(t.hour, 23);
}

}  // namespace
}  // namespace qb
