/*
 * Runs the guardian event against a real GameManager to check that the reserved treasure appears
 * once the battle's rewards are done, and not after a defeat. Choices reach the game through
 * GameManagerHandOver, and the game opens events through ForwardEvents, which leads back to the
 * world's event manager. Both tests start with the guardian already on screen.
 */
#include "events/GameManagerHandOver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/EventFixtures.h"
#include "events/EventGuardian.h"
#include "events/EventGuardianWin.h"
#include "flow/GameManager.h"

namespace qb {
namespace {

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using GameState = GameManager::GameState;
using SaveDataType = ISaveLoadComponent::SaveDataType;

// GameManager is made before the EventManager it hands events to.
struct ForwardEvents final : IEventComponent {
    // Null until SetUp fills it in, so no event may be started before that.
    IEventComponent* target = nullptr;
    void EventStart(std::shared_ptr<IEvent> ev) override { target->EventStart(std::move(ev)); }
};

// A real GameManager between the events and stand-ins for every other phase owner.
class GameManagerHandOverTest : public ::testing::Test {
protected:
    NiceMock<test::MockPlayer> player;
    NiceMock<test::MockSaveLoad> saves;
    NiceMock<test::MockBattle> battle;
    NiceMock<test::MockReward> reward;
    NiceMock<test::MockShop> shop;
    ForwardEvents events;
    NiceMock<test::MockDungeon> dungeon;
    NiceMock<test::MockTips> tips;
    NiceMock<test::MockTipsChecker> tipsChecker;
    NiceMock<test::MockAchievements> trophies;
    NiceMock<test::MockStatistics> statistics;
    NiceMock<test::MockSound> sound;
    MemoryLog log;
    GameManager game{{player, saves, battle, reward, shop, events, dungeon, tips, tipsChecker, trophies, statistics,
                      sound, log}};
    GameManagerHandOver handOver{game};
    test::EventWorld world{Defs::JOB_TYPE::tourist, Defs::DIFFICULTY_TYPE::hard, 0, nullptr, &handOver};

    void SetUp() override {
        events.target = &world.manager;
        ON_CALL(dungeon, CheckLevelCleared()).WillByDefault(Return(false));
        world.manager.ShowEvent(std::make_shared<EventGuardian>(world.context()), 3);
    }
};

TEST_F(GameManagerHandOverTest, ABeatenGuardianIsFollowedByItsTreasureAfterTheBattlesRewards) {
    ASSERT_EQ(game.GetGameState(), GameState::randomEvent);
    EXPECT_CALL(battle, BattleStart(_));
    ASSERT_TRUE(world.Push(1));
    EXPECT_EQ(game.GetGameState(), GameState::battle);
    EXPECT_NE(std::dynamic_pointer_cast<EventGuardianWin>(game.GetReservedEvent()), nullptr);
    EXPECT_FALSE(world.window.IsOpen());

    // The battle is won and its rewards are taken; the return to walking opens the treasure, unsaved.
    game.EnterRewardState(std::shared_ptr<Enemy>());
    // Set only now, so it covers just the return to walking. The reserved event takes the place of
    // the automatic save that the defeat test expects when nothing is reserved.
    EXPECT_CALL(saves, DoSave(_)).Times(0);
    game.EnterMoveState();
    EXPECT_EQ(game.GetGameState(), GameState::randomEvent);
    EXPECT_EQ(game.GetReservedEvent(), nullptr);
    ASSERT_TRUE(world.window.IsOpen());
    EXPECT_EQ(world.window.Content().eventDesc, "Leaving a roar, the guardian falls down.");

    // The typed matcher ties the expectation to the form of RewardStart that takes a list of
    // rewards.
    EXPECT_CALL(reward, RewardStart(::testing::Matcher<std::vector<std::shared_ptr<PlayerObj>>>(_)));
    ASSERT_TRUE(world.Push(0));
    EXPECT_EQ(game.GetGameState(), GameState::reward);
    EXPECT_EQ(world.prizes.calls, std::vector<std::string>{"good 3 3"});
}

TEST_F(GameManagerHandOverTest, ALostBattleNeverShowsTheTreasure) {
    ASSERT_TRUE(world.Push(1));
    // Discards the reservation, so the following move finds no event to open and saves instead.
    game.OnGameOver();
    EXPECT_EQ(game.GetReservedEvent(), nullptr);
    EXPECT_CALL(saves, DoSave(SaveDataType::autoSave));
    game.EnterMoveState();
    EXPECT_FALSE(world.window.IsOpen());
    // The one opening is the guardian's own from SetUp; a treasure shown and closed again would
    // make it 2.
    EXPECT_EQ(world.window.OpenCount(), 1);
}

}  // namespace
}  // namespace qb
