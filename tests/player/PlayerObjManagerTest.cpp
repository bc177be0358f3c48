/*
 * Runs the object manager of a test::PlayerWorld against a real player and checks what each kind
 * of object does to slots, money, stats and relics. A test adds, replaces or removes objects
 * through the manager, then reads the result back from the player. Side effects are seen through
 * two recorders: the trophy reports kept by the world, and CountingBar, which counts
 * notifications. Where a test asserts an exact count, the observer is attached just before the
 * steps that it has to measure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/ICharacterObserver.h"
#include "player/PlayerFixtures.h"
#include "rules/InputWrongException.h"
#include "rules/NotImplementedError.h"

namespace qb {
namespace {

using Achievements = IAchievementComponent::Achievements;
using Defs::RELICS;

// Serves in two roles: as an observer added to a player, and as the relic bar handed to
// SetRelicIconUI. Both end in OnDataChange, so one counter is enough for either.
struct CountingBar final : ICharacterObserver {
    int32_t rebuilt = 0;
    void OnDataChange(const Character&) override { ++rebuilt; }
};

// A kind of object no rule handles.
struct Stranger final : PlayerObj {
    std::string GetName(Defs::LANGUAGE) const override { return {}; }
    std::string GetSprite() const override { return {}; }
    int32_t GetID() const override { return 0; }
    std::string GetInstruction(Defs::LANGUAGE) const override { return {}; }
    bool IsNeedToAskDiscard(const IPlayerSlots&) const override { return false; }
    bool IsValid() const override { return true; }
    int32_t GetPrice() const override { return 0; }
    Defs::RARITY GetRarity() const override { return Defs::RARITY::Common; }
    bool IsActivatable() const override { return false; }
    nlohmann::json ToJson() const override { return {}; }
};

TEST(PlayerObjManagerTest, ItemsFillTheLowestFreeSlotAgainAfterARemoval) {
    test::PlayerWorld world;
    // The player has two item slots, so a and b fill them and c is the object that finds no room
    // until one is removed.
    const auto a = world.NewItem(1), b = world.NewItem(2), c = world.NewItem(3);
    world.objManager.Add(a);
    world.objManager.Add(b);
    EXPECT_TRUE(world.objManager.IsMaxItem());
    EXPECT_TRUE(world.objManager.IsMax(*c));
    world.objManager.Remove(*a);
    // A freed slot holds an object that reports itself invalid, not a null pointer, so it can
    // still be dereferenced.
    EXPECT_FALSE(world.player().GetItem(0)->IsValid());
    EXPECT_FALSE(world.objManager.IsMaxItem());
    // Slot 0 is free and b stays in slot 1, so c must land in 0; removal doesn't shift the
    // remaining items down.
    world.objManager.Add(c);
    EXPECT_EQ(world.player().GetItem(0), c);
    EXPECT_EQ(world.player().GetItem(1), b);
}

TEST(PlayerObjManagerTest, AddingToAFullContainerOrReplacingWhatIsNotOwnedFails) {
    test::PlayerWorld world;
    world.objManager.Add(world.NewItem(1));
    world.objManager.Add(world.NewItem(2));
    EXPECT_THROW(world.objManager.Add(world.NewItem(3)), InputWrongException);
    // Has the same identifier as the item in slot 0 but is another object, so Replace must look
    // for the object itself and not for an equal ID.
    const auto notOwned = world.NewItem(1);
    EXPECT_THROW(world.objManager.Replace(world.NewItem(3), notOwned), InputWrongException);
}

TEST(PlayerObjManagerTest, ReplaceNeedsTwoObjectsOfOneKind) {
    test::PlayerWorld world;
    const auto owned = world.NewEquip(1);
    world.objManager.Add(owned);
    const auto got = world.NewEquip(2);
    world.objManager.Replace(got, owned);
    EXPECT_EQ(world.player().GetEquip(0), got);
    // The second argument is owned by now, which leaves the mismatch of skill and equipment as the
    // reason for the error.
    EXPECT_THROW(world.objManager.Replace(world.NewSkill(1), got), NotImplementedError);
    // Two relics are of one kind, yet Replace still refuses them.
    EXPECT_THROW(world.objManager.Replace(world.NewRelic(RELICS::hpUp), world.NewRelic(RELICS::hpUp)),
                 NotImplementedError);
}

TEST(PlayerObjManagerTest, UnknownKindsAreNotImplementedAndRelicsOrGrowthNeverNeedRoom) {
    test::PlayerWorld world;
    const auto stranger = std::make_shared<Stranger>();
    EXPECT_THROW(world.objManager.Add(stranger), NotImplementedError);
    EXPECT_THROW(world.objManager.Remove(*stranger), NotImplementedError);
    EXPECT_THROW((void)world.objManager.IsMax(*stranger), NotImplementedError);
    // Relics can be added but not taken away by object; RemoveObj with the identifier is the way
    // to remove them.
    EXPECT_THROW(world.objManager.Remove(*world.NewRelic(RELICS::hpUp)), NotImplementedError);
    EXPECT_FALSE(world.objManager.IsMax(*world.NewRelic(RELICS::hpUp)));
    EXPECT_FALSE(world.objManager.IsMax(StatusChange(StatusData(), 0, Defs::RARITY::Common)));
}

TEST(PlayerObjManagerTest, FourEqualSkillsAdvanceFourCardAndThreeDoNot) {
    test::PlayerWorld world;
    for (const int32_t id : {1, 1, 1, 2}) world.objManager.Add(world.NewSkill(id));
    EXPECT_TRUE(world.trophies.reports.empty());  // full, but not four of a kind
    const auto odd = world.player().GetSkill(3);
    // Replace runs the same check as Add: slot 3 changes from skill 2 to skill 1, which makes four
    // equal skills and exactly one report.
    world.objManager.Replace(world.NewSkill(1), odd);
    ASSERT_EQ(world.trophies.reports.size(), 1u);
    EXPECT_EQ(world.trophies.reports[0], std::make_pair(Achievements::FourCard, 1));

    test::PlayerWorld other;
    for (int i = 0; i < 4; ++i) other.objManager.Add(other.NewSkill(3));
    EXPECT_EQ(other.trophies.reports.size(), 1u);  // tested when the last slot fills
}

TEST(PlayerObjManagerTest, EmptySkillSlotsNeverPassForFourOfAKind) {
    test::PlayerWorld world;
    // An empty Skill is stored with id 0, the same number as this skill. One real skill 0 beside
    // three empty slots must therefore not count as four equal ones. CheckFourCard is called
    // directly because Add alone tests only once the last slot fills.
    world.objManager.Add(world.NewSkill(0));
    world.objManager.CheckFourCard();
    EXPECT_TRUE(world.trophies.reports.empty());
}

TEST(PlayerObjManagerTest, AStatChangeUsesEachStatsOwnBoundsAndPaysTheMoney) {
    test::PlayerWorld world;
    Player& player = world.player();
    // The order is maximum HP, attack, defence.
    player.characterStatus.SetData(3, 5, 1);
    CountingBar observer;
    player.AddObserver(&observer);
    // Each stat stops at its own floor: maximum HP 3 - 5 ends at 1, attack 5 - 9 ends at 0,
    // defence 1 + 2 is 3, and the money goes from 100 to 120.
    world.objManager.Add(std::make_shared<StatusChange>(StatusData(-5, 0, -9, 2), 20, Defs::RARITY::Common));
    EXPECT_EQ(player.GetHPMax(), 1);
    EXPECT_EQ(player.GetHP(), 1);
    EXPECT_EQ(player.GetBasicAtk(), 0);
    EXPECT_EQ(player.GetBasicDef(), 3);
    EXPECT_EQ(player.GetMoney(), 120);
    EXPECT_TRUE(world.trophies.reports.empty());
    EXPECT_EQ(observer.rebuilt, 0);

    // The maximum is already 1 when this further loss arrives, and now the trophy is reported,
    // which the fall from 3 to 1 did not do. The price of 200 exceeds the 120 held, so the money
    // ends at 0.
    world.objManager.AddObj(StatusChange(StatusData(-5, 0, 0, 0), -200, Defs::RARITY::Common));
    ASSERT_EQ(world.trophies.reports.size(), 1u);
    EXPECT_EQ(world.trophies.reports[0], std::make_pair(Achievements::CrazyPower, 1));
    EXPECT_EQ(player.GetMoney(), 0);
}

TEST(PlayerObjManagerTest, HPIsChangedBeforeTheMaximum) {
    test::PlayerWorld world;
    Player& player = world.player();
    world.objManager.AddObj(StatusChange(StatusData(5, 5, 0, 0), 0, Defs::RARITY::Common));
    EXPECT_EQ(player.GetHPMax(), 25);
    EXPECT_EQ(player.GetHP(), 25);  // the 5 HP were cut at 20 first, then the maximum raised both
}

TEST(PlayerObjManagerTest, RelicChangesRebuildTheRelicBar) {
    test::PlayerWorld world;
    CountingBar bar;
    world.objManager.SetRelicIconUI(&bar);
    world.objManager.Add(world.NewRelic(RELICS::hpUp));
    EXPECT_EQ(world.player().GetHPMax(), 30);
    world.objManager.Add(world.NewRelic(RELICS::getSale));
    world.objManager.Add(world.NewRelic(RELICS::getSale));
    // Takes away both copies in one call and rebuilds the bar once: three additions and this
    // removal make 4, and only hpUp is left.
    world.objManager.RemoveObj(RELICS::getSale);
    EXPECT_EQ(bar.rebuilt, 4);
    EXPECT_EQ(world.player().GetCharacterRelics().size(), 1u);
}

TEST(PlayerObjManagerTest, StartersAreRelicsAndItemsOnly) {
    test::PlayerWorld world;
    CountingBar bar;
    world.objManager.SetRelicIconUI(&bar);
    test::RecordingStatistics statistics;
    // AddStarter writes to the player it is given, so a second player shows that the manager's own
    // one is not used.
    Player fresh(statistics);
    world.objManager.AddStarter(world.NewRelic(RELICS::warrior), fresh);
    world.objManager.AddStarter(world.NewItem(4), fresh);
    // A skill is passed over without an exception, and its slot stays empty.
    world.objManager.AddStarter(world.NewSkill(1), fresh);
    EXPECT_EQ(fresh.GetCharacterRelics().size(), 1u);
    EXPECT_EQ(fresh.GetItem(0)->GetID(), 4);
    EXPECT_FALSE(fresh.GetSkill(0)->IsValid());
    EXPECT_EQ(bar.rebuilt, 1);
    EXPECT_TRUE(world.player().GetCharacterRelics().empty());  // the manager's own player is untouched
}

TEST(PlayerObjManagerTest, RemovingEquipmentLeavesANewEmptyObjectAndTellsObservers) {
    test::PlayerWorld world;
    const auto sword = world.NewEquip(2);
    world.objManager.Add(sword);
    CountingBar observer;
    world.player().AddObserver(&observer);
    world.objManager.Remove(*sword);
    EXPECT_FALSE(world.player().GetEquip(0)->IsValid());
    // Compares pointers: one empty object shared by both slots would make them equal, and a change
    // through one slot would then show in the other.
    EXPECT_NE(world.player().GetEquip(0), world.player().GetEquip(1));
    EXPECT_EQ(observer.rebuilt, 1);
}

}  // namespace
}  // namespace qb
