/*
 * Checks how the lifetime totals take in finished runs: the tests pass runs to AddData with a win
 * flag and read the fields afterwards. Play time grows on a death too, the clear count on wins,
 * and the fastest time falls just for a quicker win on hard or maniac.
 */
#include "persistence/HistoryWholeData.h"

#include <gtest/gtest.h>

#include <limits>

namespace qb {
namespace {

StatisticsData FinishedRun(Defs::DIFFICULTY_TYPE difficulty, float seconds) {
    StatisticsData d;
    d.difficulty = difficulty;
    d.gameTime = seconds;
    return d;
}

TEST(HistoryWholeDataTest, OnlyAClearOnHardOrManiacLowersTheFastestTime) {
    struct Case {
        const char* name;
        Defs::DIFFICULTY_TYPE difficulty;
        bool win;
        float fastest;
        int32_t clears;
    };
    const float start = HistoryWholeData::FASTEST_TIME_INITIAL;
    // Both conditions are needed: a normal clear adds to the clears but keeps the start value, and
    // a death on hard changes neither.
    for (const Case& c : {Case{"normal clear", Defs::DIFFICULTY_TYPE::normal, true, start, 1},
                          {"hard clear", Defs::DIFFICULTY_TYPE::hard, true, 1500.0f, 1},
                          {"maniac clear", Defs::DIFFICULTY_TYPE::maniac, true, 1500.0f, 1},
                          {"hard death", Defs::DIFFICULTY_TYPE::hard, false, start, 0}}) {
        SCOPED_TRACE(c.name);
        HistoryWholeData totals;
        totals.AddData(FinishedRun(c.difficulty, 1500.0f), c.win);
        EXPECT_EQ(totals.fastestTime, c.fastest);
        EXPECT_EQ(totals.clearNum, c.clears);
        EXPECT_EQ(totals.playTime, 1500.0f);
    }
    HistoryWholeData totals;
    // The slower clear comes second, so a plain overwrite would leave 1500 here instead of 900.
    totals.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::hard, 900.0f), true);
    totals.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::hard, 1500.0f), true);
    EXPECT_EQ(totals.fastestTime, 900.0f);
}

TEST(HistoryWholeDataTest, LifetimeTotalsStopAtTheLargestCountInsteadOfTurningNegative) {
    HistoryWholeData totals;
    // Five below the limit, so adding 100 would overflow by 95 and has to be held at the maximum.
    totals.damageDealed = std::numeric_limits<int32_t>::max() - 5;
    StatisticsData run;
    run.damageDealed = 100;
    totals.AddData(run, false);
    EXPECT_EQ(totals.damageDealed, std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace qb
