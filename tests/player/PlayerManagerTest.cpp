/*
 * Checks what PlayerManager keeps stable when the player behind it changes or continues. Loading
 * replaces the Player object, yet observers, relic display and maniac rules have to follow the new
 * one. The other tests cover the stat gains of a continue and the read-only answers given through
 * IPlayerComponent.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/ICharacterObserver.h"
#include "player/PlayerFixtures.h"

namespace qb {
namespace {

// Remembers the last character's address as well as the number of calls, so a test can tell which
// Player object sent the notification.
struct Counting final : ICharacterObserver {
    int32_t calls = 0;
    const Character* last = nullptr;
    void OnDataChange(const Character& c) override {
        ++calls;
        last = &c;
    }
};

TEST(PlayerManagerTest, ALoadedPlayerTakesOverTheObserversAndTheRelicBarIsRebuilt) {
    test::PlayerWorld world;
    Counting panel, bar;
    world.player().AddObserver(&panel);
    world.playerManager.SetRelicIconUI(&bar);
    world.objManager.Add(world.NewRelic(Defs::RELICS::phoenix));
    const auto json = world.player().ToJson();
    // Clears the notifications caused by the setup, so that the count below covers the replacement
    // alone. The bar is not reset, so its single call is the total for the whole test.
    panel.calls = 0;

    world.playerManager.ReplacePlayer(Player::FromJson(json, world.catalogues.ForPlayer(), world.statistics));
    EXPECT_EQ(world.player().GetObservers(), std::vector<ICharacterObserver*>{&panel});
    EXPECT_EQ(panel.calls, 1);
    // The address must be that of the new player; a notification still sent by the replaced one
    // would fail here.
    EXPECT_EQ(panel.last, &world.player());
    EXPECT_EQ(bar.calls, 1);
    EXPECT_EQ(world.player().GetCharacterRelics().size(), 1u);
}

TEST(PlayerManagerTest, TheManiacRulesFollowWhicheverPlayerIsHeld) {
    test::PlayerWorld world;
    world.StartRun(Defs::JOB_TYPE::warrior, Defs::DIFFICULTY_TYPE::maniac, 5);
    EXPECT_TRUE(world.maniac.IsActive(ManiacManager::Type::SkillUseNum));
    // The level stays at 5 and only the difficulty type changes, which shows that a level alone
    // does not switch the rules on.
    world.StartRun(Defs::JOB_TYPE::warrior, Defs::DIFFICULTY_TYPE::hard, 5);
    EXPECT_FALSE(world.maniac.IsActive(ManiacManager::Type::EnemyStatus));
}

TEST(PlayerManagerTest, ContinuingRaisesTheStatsHealsAndWritesTheContinueSaveEachTime) {
    test::PlayerWorld world;
    Player& player = world.player();
    player.characterStatus.SetData(30, 6, 2);
    // Starts well below the maximum so that healing is visible: HP goes from 4 to 33, the raised
    // maximum, not to the old 30.
    player.characterStatus.SetHP(4);
    int32_t writes = 0;
    world.playerManager.OnContinue([&] { ++writes; });
    EXPECT_EQ(player.GetHPMax(), 33);
    EXPECT_EQ(player.GetHP(), 33);
    EXPECT_EQ(player.GetBasicAtk(), 7);
    EXPECT_EQ(player.GetBasicDef(), 3);
    // A second continue builds on the raised values, 30 to 33 to 36, and must write the save
    // again.
    world.playerManager.OnContinue([&] { ++writes; });
    EXPECT_EQ(player.GetHPMax(), 36);
    EXPECT_EQ(writes, 2);
}

TEST(PlayerManagerTest, AnswersTheGameStateMachinesQuestionsAboutThePlayer) {
    test::PlayerWorld world;
    world.StartRun(Defs::JOB_TYPE::tourist, Defs::DIFFICULTY_TYPE::maniac, 3);
    // Reads through the constant interface, the way a caller that knows nothing of Player would.
    const IPlayerComponent& component = world.playerManager;
    EXPECT_TRUE(component.HasValidItem(4));
    EXPECT_FALSE(component.HasValidItem(1));
    EXPECT_FALSE(component.HasValidEquip());
    EXPECT_TRUE(component.canActivateItem(0));
    EXPECT_FALSE(component.canActivateItem(1));
    EXPECT_FALSE(component.GetCanActivateInMove(1));
    EXPECT_EQ(component.GetJob(), Defs::JOB_TYPE::tourist);
    EXPECT_EQ(component.GetManiacLevel(), 3);
    EXPECT_EQ(component.GetHP(), 20);
    // The same question was answered with false above, so the reply has to reflect the player's
    // current slots.
    world.objManager.Add(world.NewEquip(1));
    EXPECT_TRUE(component.HasValidEquip());
}

}  // namespace
}  // namespace qb
