/*
 * Exercises the holder of a character's effects: what it accepts, merges, blocks or refuses, how
 * stack effects become counters kept beside the list, and how both halves are written to JSON and
 * read back. Each test feeds a fresh holder through AddSkillEffect and then looks at the list, the
 * counters or the returned pointer, which is null when nothing was stored. New entries go to the
 * end of the list, so the order of the calls is part of what is checked. The stack tables are also
 * tested directly, without a holder.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/CharacterEffect.h"
#include "battle/StackData.h"
#include "rules/DataFileError.h"

namespace qb {
namespace {

using Defs::EFFECTS;

// Keeps the order of the list, so a test can check where an entry ended up as well as whether it
// exists.
std::vector<EFFECTS> Types(const CharacterEffect& holder) {
    std::vector<EFFECTS> types;
    for (const auto& e : holder.GetEffects()) types.push_back(e.effecttype);
    return types;
}

TEST(CharacterEffectTest, OfTwoStatusesOfOneTypeTheLongerLastingStays) {
    CharacterEffect holder;
    holder.AddSkillEffect(Effect(EFFECTS::poison, 1, 3));
    holder.AddSkillEffect(Effect(EFFECTS::attackUp, 1, 3));
    // Two turns lose to the three already stored, and the null result tells the caller that
    // nothing was added.
    EXPECT_EQ(holder.AddSkillEffect(Effect(EFFECTS::poison, 1, 2)), nullptr);
    EXPECT_EQ(holder.AddSkillEffect(Effect(EFFECTS::poison, 9, 3)), nullptr);  // equal time: dropped, values not compared
    ASSERT_EQ(holder.GetEffects().size(), 2u);
    EXPECT_EQ(holder.GetEffects()[0].GetEffectTime(), 3);
    EXPECT_EQ(holder.GetEffects()[0].effectvalue, 1);

    // Four turns beat three: the old poison leaves index 0 and the new one is appended, so
    // attackUp moves up to the front.
    const Effect* stored = holder.AddSkillEffect(Effect(EFFECTS::poison, 1, 4));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(Types(holder), (std::vector<EFFECTS>{EFFECTS::attackUp, EFFECTS::poison}));  // moved to the end
    EXPECT_EQ(holder.GetEffects()[1].GetEffectTime(), 4);
}

TEST(CharacterEffectTest, GoodStatusesMergeLikeBadOnes) {
    CharacterEffect holder;
    holder.AddSkillEffect(Effect(EFFECTS::registFire, 1, 2));
    // Five turns replace two, and the value 2 comes along with the winner. registIce is a
    // different type, so it stays as a second entry however short its time.
    holder.AddSkillEffect(Effect(EFFECTS::registFire, 2, 5));
    holder.AddSkillEffect(Effect(EFFECTS::registIce, 1, 1));
    ASSERT_EQ(holder.GetEffects().size(), 2u);
    EXPECT_EQ(holder.GetEffects()[0].effecttype, EFFECTS::registFire);
    EXPECT_EQ(holder.GetEffects()[0].effectvalue, 2);
}

TEST(CharacterEffectTest, BuffsDebuffsAndOtherTypesAccumulate) {
    CharacterEffect holder;
    // Both entries of a pair have the same value and time. Under the status rule the second would
    // be dropped, so eight entries show that these types skip that rule.
    for (const EFFECTS type : {EFFECTS::attackUp, EFFECTS::attackUp, EFFECTS::weakenFire, EFFECTS::weakenFire,
                               EFFECTS::Stun, EFFECTS::Stun, EFFECTS::dodgeUp, EFFECTS::dodgeUp})
        holder.AddSkillEffect(Effect(type, 3, 2));
    EXPECT_EQ(holder.GetEffects().size(), 8u);
}

TEST(CharacterEffectTest, BlockingStatusesDropOnlyTheirOwnList) {
    // The blocker is itself a stored entry, so a kept newcomer makes two entries and a dropped one
    // leaves one. Stun gets past BlockBadStatus although paralyze and Topple do not.
    struct Case { EFFECTS blocker, incoming; bool kept; };
    for (const Case c : {Case{EFFECTS::BlockBadStatus, EFFECTS::paralyze, false},
                         {EFFECTS::BlockBadStatus, EFFECTS::Topple, false},
                         {EFFECTS::BlockBadStatus, EFFECTS::Stun, true},
                         {EFFECTS::BlockBadStatus, EFFECTS::attackDown, true},
                         {EFFECTS::BlockDebuffs, EFFECTS::weakenFire, false},
                         {EFFECTS::BlockDebuffs, EFFECTS::attackDownRatio, false},
                         {EFFECTS::BlockDebuffs, EFFECTS::attackUpRatio, true},
                         {EFFECTS::BlockDebuffs, EFFECTS::poison, true}}) {
        SCOPED_TRACE(testing::Message() << Defs::ToString(c.blocker) << " / " << Defs::ToString(c.incoming));
        CharacterEffect holder;
        holder.AddSkillEffect(Effect(c.blocker, 0, 3));
        holder.AddSkillEffect(Effect(c.incoming, 5, 3));
        EXPECT_EQ(holder.GetEffects().size(), c.kept ? 2u : 1u);
    }
}

TEST(CharacterEffectTest, StackEffectsChangeTheCountersAndAreNeverStored) {
    CharacterEffect holder;
    // The effect's value is the stack id and each call adds one to that id's count. The sixth call
    // hits the limit of 5, and the corrections are then the table row for five: 25 attack and 40
    // defence.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(holder.AddSkillEffect(Effect(EFFECTS::Stack, 1, 3)), nullptr);
    EXPECT_TRUE(holder.GetEffects().empty());
    EXPECT_EQ(holder.Stacks.GetStackList().at(1), 5);
    EXPECT_EQ(holder.Stacks.GetAttackCorrection(), 25);
    EXPECT_EQ(holder.Stacks.GetDefCorrection(), 40);
    // One RemoveStack takes the whole count of its id, here all five, not a single stack.
    holder.AddSkillEffect(Effect(EFFECTS::RemoveStack, 1, 1));
    EXPECT_TRUE(holder.GetEffects().empty());
    EXPECT_EQ(holder.Stacks.GetAttackCorrection(), 0);
    EXPECT_EQ(holder.Stacks.GetDefCorrection(), 0);
    holder.AddSkillEffect(Effect(EFFECTS::RemoveStack, 1, 1));  // nothing to remove: nothing changes
    EXPECT_TRUE(holder.Stacks.GetStackList().empty());
}

TEST(CharacterEffectTest, ClearingEffectsKeepsTheStacks) {
    CharacterEffect holder;
    holder.AddSkillEffect(Effect(EFFECTS::Stack, 1, 1));
    holder.AddSkillEffect(Effect(EFFECTS::attackUp, 1, 3));
    holder.ClearSkillEffects();
    EXPECT_TRUE(holder.GetEffects().empty());
    // One stack of id 1 is worth 1 attack, so a value other than zero proves that the counter
    // outlived the cleared list.
    EXPECT_EQ(holder.Stacks.GetAttackCorrection(), 1);
}

TEST(StackDataTest, BoneTablesByCountAndOtherStacksCorrectByZero) {
    const int32_t bone = static_cast<int32_t>(Defs::STACK_NAME::Bone);
    struct Case { int32_t count, attack, defence; };
    // The rows are a lookup, not a formula. Counts outside 1 to 5 give zero and are not pulled to
    // the nearest row, so 6 yields 0 and not 25.
    for (const Case c : {Case{1, 1, 4}, {2, 2, 10}, {3, 3, 15}, {4, 10, 25}, {5, 25, 40}, {0, 0, 0}, {6, 0, 0}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(StackData::AttackCorrection(bone, c.count), c.attack);
        EXPECT_EQ(StackData::DeffenceCorrection(bone, c.count), c.defence);
    }
    EXPECT_EQ(StackData::MaxStack(bone), 5);
    EXPECT_EQ(StackData::AttackCorrection(static_cast<int32_t>(Defs::STACK_NAME::ReservedForTest), 3), 0);
    EXPECT_EQ(StackData::DeffenceCorrection(42, 3), 0);
}

TEST(StackContainerTest, ClearStackReturnsTheCountAndStoredPairsComeBack) {
    CharacterEffect holder;
    holder.AddSkillEffect(Effect(EFFECTS::Stack, 1, 1));
    holder.AddSkillEffect(Effect(EFFECTS::Stack, 1, 1));
    // Zero is a usable stack id too. Its pair is written first although it was added last, because
    // the pairs come out in order of id.
    holder.AddSkillEffect(Effect(EFFECTS::Stack, 0, 1));
    holder.AddSkillEffect(Effect(EFFECTS::poison, 0, 3));
    const auto json = holder.ToJson();
    // Stacks are written as pairs of id and count, effects as objects whose type is a number, 10
    // for poison. Changing either form breaks reading of data already written.
    EXPECT_EQ(json["Stacks"], (nlohmann::json{{"StackList", {{0, 1}, {1, 2}}}}));
    EXPECT_EQ(json["Effects"], (nlohmann::json::array({{{"effecttype", 10}, {"effectvalue", 0}, {"EffectTime", 3}}})));
    CharacterEffect back = CharacterEffect::FromJson(json);
    EXPECT_EQ(back.GetEffects(), holder.GetEffects());
    // The returned count is the number removed, so the second call finds nothing and returns 0.
    EXPECT_EQ(back.Stacks.ClearStack(1), 2);
    EXPECT_EQ(back.Stacks.ClearStack(1), 0);
}

TEST(StackContainerTest, AStoredCountOutsideItsRangeIsRefused) {
    // A count of 9 is above the limit of 5 and raises an error instead of being cut down to it.
    // The next case has an entry without a count.
    EXPECT_THROW(StackContainer::FromJson(nlohmann::json{{"StackList", {{1, 9}}}}), DataFileError);
    EXPECT_THROW(StackContainer::FromJson(nlohmann::json{{"StackList", {{1}}}}), DataFileError);
}

}  // namespace
}  // namespace qb
