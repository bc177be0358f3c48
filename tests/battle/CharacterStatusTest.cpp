/*
 * Pins down the arithmetic of the four basic stats and their stored form. The Change methods keep
 * values within limits, the plain setters write what they are given, and tests use those setters
 * to reach starting states.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/CharacterStatus.h"

namespace qb {
namespace {

TEST(CharacterStatusTest, ANewStatusHasTheStartingStats) {
    const CharacterStatus status;
    // The order is maximum HP, HP, attack, defence.
    EXPECT_EQ(status.GetStatusData(), StatusData(20, 20, 5, 1));
}

TEST(CharacterStatusTest, HPStaysWithinZeroAndTheMaximum) {
    CharacterStatus status;
    status.ChangeHP(-5);
    EXPECT_EQ(status.GetHP(), 15);
    status.ChangeHP(100);
    EXPECT_EQ(status.GetHP(), 20);
    status.ChangeHP(-100);
    EXPECT_EQ(status.GetHP(), 0);
}

TEST(CharacterStatusTest, MaximumHPChangesMoveHPOnlyUpwardOrDownToTheNewMaximum) {
    struct Case { int32_t hpMax, hp, change, newMax, newHp; };
    // A raise adds the same points to HP, so 5 of 20 becomes 15 of 30. A cut only caps HP, so 12
    // stays 12 under a maximum of 20. The maximum stops at 1: 3 - 5 gives 1.
    for (const Case c : {Case{20, 20, 10, 30, 30}, {30, 30, -10, 20, 20}, {30, 12, -10, 20, 12}, {3, 3, -5, 1, 1},
                         {1, 1, -5, 1, 1}, {20, 5, 10, 30, 15}}) {
        SCOPED_TRACE(testing::Message() << c.hpMax << "/" << c.hp << " by " << c.change);
        CharacterStatus status;
        status.SetHPMax(c.hpMax);
        status.SetHP(c.hp);
        status.ChangeHPMax(c.change);
        EXPECT_EQ(status.GetHPMax(), c.newMax);
        EXPECT_EQ(status.GetHP(), c.newHp);
    }
}

TEST(CharacterStatusTest, AttackAndDefenceNeverFallBelowZeroButPlainWritesAreUnchecked) {
    CharacterStatus status;
    status.ChangeATK(-7);
    status.ChangeDEF(-2);
    EXPECT_EQ(status.GetATK(), 0);
    EXPECT_EQ(status.GetDEF(), 0);
    // The shortfall is not remembered: 5 - 7 stopped at 0, so adding 4 gives 4 and not 2.
    status.ChangeATK(4);
    EXPECT_EQ(status.GetATK(), 4);
    status.SetHP(99);
    EXPECT_EQ(status.GetHP(), 99);
    // HP is not an argument here; it is filled to the new maximum of 40.
    status.SetData(40, 7, 3);
    EXPECT_EQ(status.GetStatusData(), StatusData(40, 40, 7, 3));
}

TEST(CharacterStatusTest, StoredFormNamesTheFourStats) {
    CharacterStatus status;
    status.SetData(30, 8, 2);
    status.ChangeHP(-4);
    const auto json = status.ToJson();
    EXPECT_EQ(json, (nlohmann::json{{"statusData", {{"HPMax", 30}, {"HP", 26}, {"ATK", 8}, {"DEF", 2}}}}));
    EXPECT_EQ(CharacterStatus::FromJson(json).GetStatusData(), status.GetStatusData());
}

}  // namespace
}  // namespace qb
