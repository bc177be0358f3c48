/*
 * Tests three host services: the system language taken from locale variables, a log that writes to
 * a stream, and the real clock. The language test hands EnvSystemInfo a lookup function over a
 * map, so the result does not hang on the machine's own environment.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "host/services/EnvSystemInfo.h"
#include "host/services/StdLog.h"
#include "host/services/SystemClock.h"

namespace qb {
namespace {

TEST(EnvSystemInfoTest, TheLanguageComesFromTheFirstSetLocaleVariable) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* language;
    };
    // LC_ALL and LC_MESSAGES each win over LANG, an empty variable counts as unset, C and POSIX
    // give en, and FR_fr gives fr in lower case. With nothing set the answer is en.
    const Case cases[] = {
        {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LC_MESSAGES", "ja_JP"}, {"LANG", "de_DE.UTF-8"}}, "ja"},
        {{{"LC_ALL", ""}, {"LANG", "ja"}}, "ja"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "FR_fr"}}, "fr"},
        {{}, "en"},
    };
    for (const Case& c : cases) {
        const auto env = c.env;
        const EnvSystemInfo info([env](const char* name) -> std::optional<std::string> {
            const auto it = env.find(name);
            // nullopt means not set, which is kept apart from a variable set to an empty text.
            if (it == env.end()) return std::nullopt;
            return it->second;
        });
        SCOPED_TRACE(c.language);
        EXPECT_EQ(info.SystemLanguage(), c.language);
        EXPECT_EQ(info.IsSystemLanguageJapanese(), std::string(c.language) == "ja");
    }
}

TEST(StdLogTest, EachLineCarriesItsLevel) {
    std::ostringstream out;
    StdLog log(out);
    log.Info("Data Loaded");
    log.Warning("w");
    log.Error("[StatisticsManager] e");
    EXPECT_EQ(out.str(), "INFO: Data Loaded\nWARNING: w\nERROR: [StatisticsManager] e\n");
}

TEST(SystemClockTest, GivesAPlausibleLocalDate) {
    const LocalDateTime now = SystemClock().Now();
    // The clock is real, so just loose ranges can be checked.
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
}

}  // namespace
}  // namespace qb
