/*
 * Tests the manager that moves a run between walking, battle, reward, shop and random event. Every
 * component around it is a mock, so the tests check which one is called, with what and in which
 * order. Entering a phase sets the state first and then hands over to that phase's owner. The
 * return to walking is the busiest path: it may go to the next level, open a reserved event, or
 * save and check the tips. The tests also cover the button gates, the count of modal animations,
 * game over and the achievements reported for a win.
 */
#include "flow/GameManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "FlowMocks.h"
#include "host/null/MemoryLog.h"

namespace qb {
namespace {

using ::testing::_;
using ::testing::InSequence;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::StrictMock;
using ::testing::Throw;

using Achievements = IAchievementComponent::Achievements;
using BGM = ISoundComponent::BGM;
using GameState = GameManager::GameState;
using SaveDataType = ISaveLoadComponent::SaveDataType;

class GameManagerTest : public ::testing::Test {
protected:
    // Mocks that mainly answer questions are nice, so unplanned queries pass quietly. Those that
    // receive commands are strict: any save, fight, tip or achievement a test did not expect makes
    // it fail. Many tests below rely on this and state only the calls that should happen.
    NiceMock<test::MockPlayer> player;
    StrictMock<test::MockSaveLoad> saves;
    StrictMock<test::MockBattle> battle;
    StrictMock<test::MockReward> reward;
    StrictMock<test::MockShop> shop;
    StrictMock<test::MockEvent> events;
    NiceMock<test::MockDungeon> dungeon;
    StrictMock<test::MockTips> tips;
    StrictMock<test::MockTipsChecker> tipsChecker;
    StrictMock<test::MockAchievements> trophies;
    NiceMock<test::MockStatistics> statistics;
    StrictMock<test::MockSound> sound;
    MemoryLog log;
    // Comes after all the mocks because it is built from them, and is destroyed before them.
    GameManager game{{player, saves, battle, reward, shop, events, dungeon, tips, tipsChecker, trophies, statistics,
                      sound, log}};

    void SetUp() override {
        ON_CALL(dungeon, CheckLevelCleared()).WillByDefault(Return(false));
        ON_CALL(dungeon, IsSaveTimingForContinue()).WillByDefault(Return(false));
        ON_CALL(dungeon, DungeonLevel()).WillByDefault(Return(0));
        ON_CALL(dungeon, DungeonPosition()).WillByDefault(Return(3));
        // The dungeon mock is nice, so without this an unwanted level change would pass unnoticed.
        // Tests that want one add a newer expectation, which gmock tries first.
        EXPECT_CALL(dungeon, GoNextLevel()).Times(0);
        ON_CALL(player, GetDifficulty()).WillByDefault(Return(Defs::DIFFICULTY_TYPE::normal));
        ON_CALL(player, GetJob()).WillByDefault(Return(Defs::JOB_TYPE::warrior));
        ON_CALL(player, HasValidEquip()).WillByDefault(Return(true));
    }

    // The plain return to walking between rooms: automatic save and the dungeon tips.
    void ExpectPlainReturn(int32_t level, int32_t position) {
        // These two stand before the sequence object and may be called at any time and any number
        // of times; only the save and the tips check are ordered.
        EXPECT_CALL(dungeon, DungeonLevel()).WillRepeatedly(Return(level));
        EXPECT_CALL(dungeon, DungeonPosition()).WillRepeatedly(Return(position));
        InSequence order;
        EXPECT_CALL(saves, DoSave(SaveDataType::autoSave));
        EXPECT_CALL(tipsChecker, TipsCheckDungeon(level, position));
    }

    // Brings the run into a phase, expecting just the hand-over that takes it there.
    void BringTo(GameState phase) {
        switch (phase) {
            // Walking has no single hand-over to expect: depending on the dungeon and the
            // reservation, the return saves, opens an event or clears the level.
            case GameState::move: ADD_FAILURE() << "walking is reached through EnterMoveState"; break;
            case GameState::battle:
                // Each expectation here retires after its one call. Otherwise it would stay in
                // front of older expectations on the same method and fail the next call.
                EXPECT_CALL(battle, BattleStart(_)).RetiresOnSaturation();
                game.EnterBattleState(nullptr);
                break;
            case GameState::reward:
                // The matcher names the overload for a single enemy; a bare wildcard would fit the
                // one for objects as well.
                EXPECT_CALL(reward, RewardStart(::testing::A<std::shared_ptr<Enemy>>())).RetiresOnSaturation();
                game.EnterRewardState(std::shared_ptr<Enemy>());
                break;
            case GameState::shop:
                EXPECT_CALL(shop, ShopStart(_)).RetiresOnSaturation();
                EXPECT_CALL(tips, Deactivate()).RetiresOnSaturation();
                game.EnterShopState({});
                break;
            case GameState::randomEvent:
                EXPECT_CALL(events, EventStart(_)).RetiresOnSaturation();
                EXPECT_CALL(tips, Deactivate()).RetiresOnSaturation();
                game.EnterRandomEvent(nullptr);
                break;
        }
        EXPECT_EQ(game.GetGameState(), phase);
    }

    // Replaces the defaults from SetUp(), since the newest ON_CALL wins. It can be called
    // repeatedly within one test.
    void RunWonOn(Defs::DIFFICULTY_TYPE difficulty, int32_t maniacLevel) {
        ON_CALL(player, GetDifficulty()).WillByDefault(Return(difficulty));
        ON_CALL(player, GetManiacLevel()).WillByDefault(Return(maniacLevel));
    }
};

TEST_F(GameManagerTest, ARunStartsWalkingWithNothingCountedOrReservedAndCallsNobodyWhileBuilt) {
    // The strict mocks have no expectations yet, so any command sent from the constructor would
    // already have failed the test.
    EXPECT_EQ(game.GetGameState(), GameState::move);
    EXPECT_EQ(game.GetModalAnimeNum(), 0);
    EXPECT_EQ(game.GetReservedEvent(), nullptr);
    EXPECT_FALSE(game.IsLastBossSecondForm());
    // Pins the number behind the last phase, so inserting or reordering enumerators shows up here.
    EXPECT_EQ(static_cast<int32_t>(GameState::randomEvent), 4);
}

TEST_F(GameManagerTest, TheSceneStartPlaysTheFieldMusicThenTheGameStartTipsUnlessItIsAContinue) {
    {
        InSequence order;
        EXPECT_CALL(sound, PlayBGM(BGM::field));
        // The question whether this is a continued run comes after the music and decides whether
        // the tips are checked at all.
        EXPECT_CALL(saves, IsReservedContiuneForGameManager()).WillOnce(Return(false));
        EXPECT_CALL(tipsChecker, TipsCheckGameStart());
    }
    game.Start();
    ::testing::Mock::VerifyAndClearExpectations(&tipsChecker);

    // Started again on the same manager, with only the answer about the continued run changed.
    EXPECT_CALL(sound, PlayBGM(BGM::field));
    EXPECT_CALL(saves, IsReservedContiuneForGameManager()).WillOnce(Return(true));
    EXPECT_CALL(tipsChecker, TipsCheckGameStart()).Times(0);
    game.Start();
    EXPECT_EQ(game.GetGameState(), GameState::move);
}

TEST_F(GameManagerTest, EachPhaseEntrySetsThePhaseAndHandsItsArgumentToItsOwner) {
    // Each handle has its own address, so the expectations below prove that the very same object
    // is handed on.
    const auto enemy = test::OpaqueHandle<Enemy>();
    const std::vector<std::shared_ptr<PlayerObj>> objects = {test::OpaqueHandle<PlayerObj>(),
                                                             test::OpaqueHandle<PlayerObj>()};
    const auto ev = test::OpaqueHandle<IEvent>();

    // The check runs inside the call, which proves that the phase is already set when the battle
    // starts and not only afterwards.
    EXPECT_CALL(battle, BattleStart(enemy)).WillOnce([&](auto) { EXPECT_EQ(game.GetGameState(), GameState::battle); });
    game.EnterBattleState(enemy);

    EXPECT_CALL(reward, RewardStart(enemy)).WillOnce([&](std::shared_ptr<Enemy>) {
        EXPECT_EQ(game.GetGameState(), GameState::reward);
    });
    game.EnterRewardState(enemy);

    // The overload for found objects leads to the same phase as the one for a beaten enemy.
    EXPECT_CALL(reward, RewardStart(objects));
    game.EnterRewardState(objects);
    EXPECT_EQ(game.GetGameState(), GameState::reward);

    {
        InSequence order;
        EXPECT_CALL(shop, ShopStart(objects)).WillOnce([&](auto) { EXPECT_EQ(game.GetGameState(), GameState::shop); });
        // The tips are put away only after the shop has started.
        EXPECT_CALL(tips, Deactivate());
    }
    game.EnterShopState(objects);

    {
        InSequence order;
        EXPECT_CALL(events, EventStart(ev)).WillOnce([&](auto) {
            EXPECT_EQ(game.GetGameState(), GameState::randomEvent);
        });
        EXPECT_CALL(tips, Deactivate());
    }
    game.EnterRandomEvent(ev);
}

TEST_F(GameManagerTest, ReturningToWalkingBetweenRoomsSavesAndChecksTheTips) {
    BringTo(GameState::reward);
    // Uses values other than the SetUp() defaults of 0 and 3, so the tips check must pass on the
    // dungeon's actual place.
    ExpectPlainReturn(1, 5);
    EXPECT_CALL(saves, DoSave(SaveDataType::forContinue)).Times(0);
    EXPECT_CALL(tipsChecker, NotifyContinue()).Times(0);

    game.EnterMoveState();
    EXPECT_EQ(game.GetGameState(), GameState::move);
}

TEST_F(GameManagerTest, AtACheckpointTheContinueFileIsWrittenAfterTheAutomaticSaveAndAnnounced) {
    ON_CALL(dungeon, IsSaveTimingForContinue()).WillByDefault(Return(true));
    ON_CALL(dungeon, DungeonLevel()).WillByDefault(Return(0));
    ON_CALL(dungeon, DungeonPosition()).WillByDefault(Return(7));
    {
        InSequence order;
        // The order matters: the automatic save comes first, then the continue file, and the
        // notice only once that file is written.
        EXPECT_CALL(saves, DoSave(SaveDataType::autoSave));
        EXPECT_CALL(saves, DoSave(SaveDataType::forContinue));
        EXPECT_CALL(tipsChecker, NotifyContinue());
        EXPECT_CALL(tipsChecker, TipsCheckDungeon(0, 7));
    }
    game.EnterMoveState();
}

TEST_F(GameManagerTest, LeavingTheFinalRoomsFightHandsOverToTheLevelClearWithoutSavingOrOpeningAReservedEvent) {
    const auto reserved = test::OpaqueHandle<IEvent>();
    // Reserved before the fight and the rewards, which must both leave it alone.
    game.ReserveEvent(reserved);
    BringTo(GameState::reward);
    ON_CALL(dungeon, CheckLevelCleared()).WillByDefault(Return(true));
    // No save, event or tips call is expected, so the strict mocks fail the test if the return
    // goes on past the level change.
    EXPECT_CALL(dungeon, GoNextLevel()).WillOnce(Return(false));

    game.EnterMoveState();
    EXPECT_EQ(game.GetGameState(), GameState::move);
    // The reservation is still there for a later return to walking.
    EXPECT_EQ(game.GetReservedEvent(), reserved);
}

TEST_F(GameManagerTest, AReservedEventReplacesTheNextSaveAndIsOpenedOnlyOnce) {
    const auto first = test::OpaqueHandle<IEvent>();
    const auto victory = test::OpaqueHandle<IEvent>();
    game.ReserveEvent(first);
    // There is room for one reservation only, so the later event replaces the first.
    game.ReserveEvent(victory);
    BringTo(GameState::battle);
    BringTo(GameState::reward);

    {
        InSequence order;
        EXPECT_CALL(events, EventStart(victory));
        EXPECT_CALL(tips, Deactivate());
    }
    // No save is expected at this point: opening the reserved event takes its place.
    game.EnterMoveState();
    EXPECT_EQ(game.GetGameState(), GameState::randomEvent);
    EXPECT_EQ(game.GetReservedEvent(), nullptr);

    // The event's choice ends: this return to walking saves as usual.
    ExpectPlainReturn(0, 6);
    // The reservation was used up, so this second return takes the ordinary path.
    game.EnterMoveState();
}

TEST_F(GameManagerTest, AnEventReservedWhileTheReservedOneOpensIsKept) {
    const auto reserved = test::OpaqueHandle<IEvent>();
    const auto next = test::OpaqueHandle<IEvent>();
    game.ReserveEvent(reserved);
    // Reserves again from inside the opening event. The manager has to empty its slot before
    // starting the event; emptying it afterwards would wipe out the new reservation.
    EXPECT_CALL(events, EventStart(reserved)).WillOnce([&](auto) { game.ReserveEvent(next); });
    EXPECT_CALL(tips, Deactivate());

    game.EnterMoveState();
    EXPECT_EQ(game.GetReservedEvent(), next);
}

TEST_F(GameManagerTest, TheReservationIsHeldEvenWhenItsMakerLetsGo) {
    std::weak_ptr<IEvent> watch;
    {
        const auto ev = test::OpaqueHandle<IEvent>();
        watch = ev;
        game.ReserveEvent(ev);
    }
    // The local handle is gone, so only the manager's own share can keep the event alive.
    EXPECT_FALSE(watch.expired());
}

TEST_F(GameManagerTest, AFailingSaveAbandonsTheRestOfTheReturnToWalking) {
    ON_CALL(dungeon, IsSaveTimingForContinue()).WillByDefault(Return(true));
    BringTo(GameState::shop);
    // Although this is a checkpoint, neither the continue file nor the tips are expected. The
    // exception has to leave EnterMoveState() before either is reached.
    EXPECT_CALL(saves, DoSave(SaveDataType::autoSave)).WillOnce(Throw(std::runtime_error("disk full")));

    EXPECT_THROW(game.EnterMoveState(), std::runtime_error);
    // The phase is set before the save, so it stays at walking even though the save failed.
    EXPECT_EQ(game.GetGameState(), GameState::move);
}

TEST_F(GameManagerTest, DeathDropsTheReservationAndTheAutomaticSaveButKeepsTheContinueFileAndThePhase) {
    BringTo(GameState::battle);
    game.ReserveEvent(test::OpaqueHandle<IEvent>());
    EXPECT_CALL(saves, ClearSaveData(SaveDataType::autoSave));
    // The run in progress is lost, but the last checkpoint can still be continued.
    EXPECT_CALL(saves, ClearSaveData(SaveDataType::forContinue)).Times(0);

    game.OnGameOver();
    EXPECT_EQ(game.GetReservedEvent(), nullptr);
    // Game over does not change the phase; the run stays where the player died.
    EXPECT_EQ(game.GetGameState(), GameState::battle);
}

TEST_F(GameManagerTest, TheButtonGatesFollowThePhaseTheModalCountAndThePlayer) {
    struct Case {
        GameState phase;
        int32_t modal;
        bool playerCanUse;  // the skill or item in the slot can be activated
        bool usableInMove;  // the item may be used outside battle
        bool move, skill, item;
    };
    // Moving needs the walking phase and no animation. Skills need battle, no animation and a
    // usable skill. Items in battle follow the same rule, but while walking or shopping they
    // depend on use outside battle and ignore animations. For example, walking with two animations
    // blocks the doors yet still allows the item, while one animation in battle blocks both skill
    // and item.
    const Case cases[] = {
        {GameState::move, 0, true, true, true, false, true},
        {GameState::move, 0, true, false, true, false, false},
        {GameState::move, 2, true, true, false, false, true},
        {GameState::battle, 0, true, false, false, true, true},
        {GameState::battle, 0, false, true, false, false, false},
        {GameState::battle, 1, true, true, false, false, false},
        {GameState::reward, 0, true, true, false, false, false},
        {GameState::shop, 0, true, true, false, false, true},
        {GameState::shop, 1, true, true, false, false, true},
        {GameState::shop, 0, true, false, false, false, false},
        {GameState::randomEvent, 0, true, true, false, false, false},
    };
    // Rows in the walking phase go through a real return, which saves and checks the tips. That is
    // not the subject here, so any number of calls is allowed.
    EXPECT_CALL(saves, DoSave(_)).Times(::testing::AnyNumber());
    EXPECT_CALL(tipsChecker, TipsCheckDungeon(_, _)).Times(::testing::AnyNumber());

    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "phase " << static_cast<int>(c.phase) << ", modal " << c.modal
                                          << ", player " << c.playerCanUse << ", in move " << c.usableInMove);
        if (c.phase == GameState::move) {
            game.EnterMoveState();
        } else {
            BringTo(c.phase);
        }
        while (game.GetModalAnimeNum() < c.modal) game.AddModalAnime();
        // All three answers are set for slot 1 only, the slot asked about below. Any other slot
        // would get the mock's default of false.
        ON_CALL(player, canActivateSkill(1)).WillByDefault(Return(c.playerCanUse));
        ON_CALL(player, canActivateItem(1)).WillByDefault(Return(c.playerCanUse));
        ON_CALL(player, GetCanActivateInMove(1)).WillByDefault(Return(c.usableInMove));

        EXPECT_EQ(game.IsAnimating(), c.modal > 0);
        EXPECT_EQ(game.IsAllowMoveButton(), c.move);
        EXPECT_EQ(game.isAllowSkillButton(1), c.skill);
        EXPECT_EQ(game.isAllowItemButton(1), c.item);
        while (game.GetModalAnimeNum() > 0) game.RemoveModalAnime();
    }
    // Every row removes exactly as many animations as it added, so no warning about an unmatched
    // end may appear.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(GameManagerTest, AnAnimationEndWithoutAStartCannotOpenTheButtonsDuringTheNextAnimation) {
    game.RemoveModalAnime();
    // The count stays at 0. If it fell to -1, the next animation would raise it only to 0, and the
    // doors would open while it was still playing.
    EXPECT_EQ(game.GetModalAnimeNum(), 0);
    EXPECT_TRUE(log.Contains("RemoveModalAnime"));
    EXPECT_EQ(log.Count(ILog::Level::Warning), 1);

    game.AddModalAnime();
    EXPECT_TRUE(game.IsAnimating());
    EXPECT_FALSE(game.IsAllowMoveButton());
    game.RemoveModalAnime();
    EXPECT_TRUE(game.IsAllowMoveButton());
}

TEST_F(GameManagerTest, ModalAnimationsAreCountedOneByOne) {
    game.AddModalAnime();
    game.AddModalAnime();
    // Two starts and one end leave a count of 1, so the doors stay shut; a simple on-off flag
    // would open them here.
    game.RemoveModalAnime();
    EXPECT_TRUE(game.IsAnimating());
    EXPECT_FALSE(game.IsAllowMoveButton());
    game.RemoveModalAnime();
    EXPECT_FALSE(game.IsAnimating());
    EXPECT_TRUE(game.IsAllowMoveButton());
}

TEST_F(GameManagerTest, WinningANormalRunReportsOnlyTheClearsOfEveryDifficulty) {
    RunWonOn(Defs::DIFFICULTY_TYPE::normal, 0);
    // The elixir and the job would satisfy conditions of a hard run. Only the difficulty can
    // therefore explain why those achievements are missing.
    ON_CALL(player, HasValidItem(GameManager::LAST_ELIXIR_ITEM_ID)).WillByDefault(Return(true));
    ON_CALL(player, GetJob()).WillByDefault(Return(Defs::JOB_TYPE::tourist));
    {
        InSequence order;
        // Just these two are expected, and the strict mock rejects any other report.
        EXPECT_CALL(trophies, ProceedAchievement(Achievements::FirstClear, 1));
        EXPECT_CALL(trophies, ProceedAchievement(Achievements::Clear10Times, 1));
        EXPECT_CALL(reward, DefeatBoss());
    }
    game.DefeatBoss();
    EXPECT_EQ(game.GetGameState(), GameState::reward);
}

TEST_F(GameManagerTest, WinningAHardRunReportsEveryAchievementInItsOrder) {
    RunWonOn(Defs::DIFFICULTY_TYPE::hard, 0);
    // This and the settings below meet every condition at once, so no achievement of a hard run is
    // left out.
    ON_CALL(player, GetHP()).WillByDefault(Return(1));
    ON_CALL(player, GetJob()).WillByDefault(Return(Defs::JOB_TYPE::tourist));
    ON_CALL(player, HasValidItem(GameManager::LAST_ELIXIR_ITEM_ID)).WillByDefault(Return(true));
    ON_CALL(player, HasValidEquip()).WillByDefault(Return(false));
    ON_CALL(statistics, GetGoldUsed()).WillByDefault(Return(120));
    ON_CALL(statistics, GetDamageTaken()).WillByDefault(Return(87));
    {
        InSequence order;
        EXPECT_CALL(trophies, ProceedAchievement(Achievements::HardClear, 1));
        EXPECT_CALL(trophies, ProceedAchievement(Achievements::Life1Clear, 1));
        // Gold and damage are reported as measured, 120 and 87, not as a yes or no. The two
        // numbers differ, so mixing them up would fail.
        EXPECT_CALL(trophies, ProceedAchievement(Achievements::UseNoMoney, 120));
        EXPECT_CALL(trophies, CountUpStable());
        EXPECT_CALL(trophies, ProceedAchievement(Achievements::NoUseLastElixir, 1));
        EXPECT_CALL(trophies, ProceedAchievement(Achievements::NoDamage, 87));
        EXPECT_CALL(trophies, ProceedAchievement(Achievements::TouristHardClear, 1));
        EXPECT_CALL(trophies, ProceedAchievement(Achievements::NoEquip, 1));
        EXPECT_CALL(trophies, ProceedAchievement(Achievements::FirstClear, 1));
        EXPECT_CALL(trophies, ProceedAchievement(Achievements::Clear10Times, 1));
        // The reward comes last, after every achievement has been reported.
        EXPECT_CALL(reward, DefeatBoss());
    }
    game.DefeatBoss();
}

TEST_F(GameManagerTest, TheConditionalAchievementsOfAHardRunAreLeftOutWhenTheirConditionFails) {
    RunWonOn(Defs::DIFFICULTY_TYPE::hard, 0);
    ON_CALL(player, GetHP()).WillByDefault(Return(30));
    ON_CALL(player, GetJob()).WillByDefault(Return(Defs::JOB_TYPE::priest));
    ON_CALL(player, HasValidItem(_)).WillByDefault(Return(false));
    ON_CALL(player, HasValidEquip()).WillByDefault(Return(true));
    // Pins both the item id and the number of queries; the wildcard default above would answer for
    // any id.
    EXPECT_CALL(player, HasValidItem(GameManager::LAST_ELIXIR_ITEM_ID)).Times(1);
    EXPECT_CALL(trophies, ProceedAchievement(Achievements::NoUseLastElixir, _)).Times(0);
    EXPECT_CALL(trophies, ProceedAchievement(Achievements::TouristHardClear, _)).Times(0);
    EXPECT_CALL(trophies, ProceedAchievement(Achievements::NoEquip, _)).Times(0);
    EXPECT_CALL(trophies, ProceedAchievement(Achievements::HardClear, 1));
    // Unlike the three conditional achievements, this one is reported with whatever HP is left,
    // here 30.
    EXPECT_CALL(trophies, ProceedAchievement(Achievements::Life1Clear, 30));
    // Gold and damage are not set in this test, so the nice mock answers 0 for both.
    EXPECT_CALL(trophies, ProceedAchievement(Achievements::UseNoMoney, 0));
    EXPECT_CALL(trophies, CountUpStable());
    EXPECT_CALL(trophies, ProceedAchievement(Achievements::NoDamage, 0));
    EXPECT_CALL(trophies, ProceedAchievement(Achievements::FirstClear, 1));
    EXPECT_CALL(trophies, ProceedAchievement(Achievements::Clear10Times, 1));
    EXPECT_CALL(reward, DefeatBoss());
    game.DefeatBoss();
}

TEST_F(GameManagerTest, OnlyManiacLevelsOneThreeAndTenHaveAClearOfTheirOwn) {
    struct Case {
        int32_t level;
        // Empty for a level without a clear of its own.
        std::optional<Achievements> clear;
    };
    const Case cases[] = {{1, Achievements::Maniac1Clear}, {2, std::nullopt},  {3, Achievements::Maniac3Clear},
                          {5, std::nullopt},               {9, std::nullopt}, {10, Achievements::Maniac10Clear}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        RunWonOn(Defs::DIFFICULTY_TYPE::maniac, c.level);
        // The level-independent reports are the same as for a hard run. Equipment is present, the
        // job is warrior and the mock reports no elixir, so the three conditional ones stay out.
        EXPECT_CALL(trophies, CountUpStable());
        EXPECT_CALL(trophies, ProceedAchievement(Achievements::HardClear, 1));
        EXPECT_CALL(trophies, ProceedAchievement(Achievements::FirstClear, 1));
        // Forbids every maniac clear except the one for this level. At level 3 that rules out
        // levels 1 and 10; at level 2 the empty value differs from all three, so all are
        // forbidden.
        for (const Achievements maniac :
             {Achievements::Maniac1Clear, Achievements::Maniac3Clear, Achievements::Maniac10Clear})
            if (c.clear != maniac) EXPECT_CALL(trophies, ProceedAchievement(maniac, _)).Times(0);
        {
            InSequence order;
            // A level's own clear has to be reported before Clear10Times; the other reports may
            // come in any order.
            if (c.clear) EXPECT_CALL(trophies, ProceedAchievement(*c.clear, 1));
            EXPECT_CALL(trophies, ProceedAchievement(Achievements::Clear10Times, 1));
        }
        EXPECT_CALL(trophies, ProceedAchievement(Achievements::Life1Clear, _));
        EXPECT_CALL(trophies, ProceedAchievement(Achievements::UseNoMoney, _));
        EXPECT_CALL(trophies, ProceedAchievement(Achievements::NoDamage, _));
        EXPECT_CALL(reward, DefeatBoss());
        game.DefeatBoss();
        ::testing::Mock::VerifyAndClearExpectations(&trophies);
    }
}

TEST_F(GameManagerTest, TheLastBossFirstFormReportsNothingAndTheSecondFormReportsTheWin) {
    RunWonOn(Defs::DIFFICULTY_TYPE::maniac, 3);
    // Set before the boss falls, this marks the win as being over the first form only.
    game.SetLastBossSecondForm();
    EXPECT_TRUE(game.IsLastBossSecondForm());
    // No achievement is expected, so the strict mock fails on any report, but the reward still
    // starts.
    EXPECT_CALL(reward, DefeatBoss());
    game.DefeatBoss();
    // DefeatBoss() uses the mark up, so the next win counts as the real one.
    EXPECT_FALSE(game.IsLastBossSecondForm());
    EXPECT_EQ(game.GetGameState(), GameState::reward);
    ::testing::Mock::VerifyAndClearExpectations(&trophies);

    // This broad expectation comes first on purpose: gmock prefers newer ones, so the exact
    // expectations below still have to be met.
    EXPECT_CALL(trophies, ProceedAchievement(_, _)).Times(::testing::AnyNumber());
    EXPECT_CALL(trophies, CountUpStable());
    EXPECT_CALL(trophies, ProceedAchievement(Achievements::Maniac3Clear, 1));
    EXPECT_CALL(trophies, ProceedAchievement(Achievements::FirstClear, 1));
    EXPECT_CALL(reward, DefeatBoss());
    game.DefeatBoss();
}

// A maniac run at level 3, room by room: every phase, and back to walking after each.
TEST_F(GameManagerTest, ARunPassesThroughAllFivePhasesAndBackToWalkingEachTime) {
    RunWonOn(Defs::DIFFICULTY_TYPE::maniac, 3);
    const auto slime = test::OpaqueHandle<Enemy>();
    const auto guardian = test::OpaqueHandle<Enemy>();
    const auto lastBoss = test::OpaqueHandle<Enemy>();
    const auto guardianEvent = test::OpaqueHandle<IEvent>();
    const auto victoryEvent = test::OpaqueHandle<IEvent>();
    const auto secondFormEvent = test::OpaqueHandle<IEvent>();
    const std::vector<std::shared_ptr<PlayerObj>> treasure = {test::OpaqueHandle<PlayerObj>()};
    const std::vector<std::shared_ptr<PlayerObj>> goods = {test::OpaqueHandle<PlayerObj>()};
    int32_t position = 0;
    // Read through a reference at every call, so assigning to position moves the run on without a
    // new default.
    ON_CALL(dungeon, DungeonPosition()).WillByDefault([&] { return position; });
    // These three stand before the sequence starts, so they may be called at any point of the run.
    EXPECT_CALL(tips, Deactivate()).Times(::testing::AnyNumber());
    EXPECT_CALL(trophies, ProceedAchievement(_, _)).Times(::testing::AnyNumber());
    EXPECT_CALL(trophies, CountUpStable()).Times(::testing::AnyNumber());

    // From here to the end of the test, every expectation belongs to one single order, across all
    // mocks.
    InSequence order;
    EXPECT_CALL(sound, PlayBGM(BGM::field));
    EXPECT_CALL(saves, IsReservedContiuneForGameManager()).WillOnce(Return(false));
    EXPECT_CALL(tipsChecker, TipsCheckGameStart());
    game.Start();

    // A monster room: fight, rewards, walking.
    position = 1;
    EXPECT_CALL(battle, BattleStart(slime));
    game.EnterBattleState(slime);
    EXPECT_FALSE(game.IsAllowMoveButton());
    EXPECT_CALL(reward, RewardStart(slime));
    game.EnterRewardState(slime);
    EXPECT_CALL(saves, DoSave(SaveDataType::autoSave));
    EXPECT_CALL(tipsChecker, TipsCheckDungeon(0, 1));
    game.EnterMoveState();
    EXPECT_TRUE(game.IsAllowMoveButton());

    // A treasure room and a shop.
    position = 2;
    // A treasure room goes straight to the rewards, without a battle before them.
    EXPECT_CALL(reward, RewardStart(treasure));
    game.EnterRewardState(treasure);
    EXPECT_CALL(saves, DoSave(SaveDataType::autoSave));
    EXPECT_CALL(tipsChecker, TipsCheckDungeon(0, 2));
    game.EnterMoveState();
    position = 3;
    EXPECT_CALL(shop, ShopStart(goods));
    game.EnterShopState(goods);
    EXPECT_CALL(saves, DoSave(SaveDataType::autoSave));
    EXPECT_CALL(tipsChecker, TipsCheckDungeon(0, 3));
    game.EnterMoveState();

    // An event whose fight choice reserves its victory event; that event opens after the rewards.
    position = 4;
    EXPECT_CALL(events, EventStart(guardianEvent));
    game.EnterRandomEvent(guardianEvent);
    EXPECT_EQ(game.GetGameState(), GameState::randomEvent);
    // Reserved while the first event is still open. It has to survive the battle and the rewards
    // before the return to walking picks it up.
    game.ReserveEvent(victoryEvent);
    EXPECT_CALL(battle, BattleStart(guardian));
    game.EnterBattleState(guardian);
    EXPECT_CALL(reward, RewardStart(guardian));
    game.EnterRewardState(guardian);
    EXPECT_CALL(events, EventStart(victoryEvent));
    // This return opens the victory event and saves nothing; the next one saves and checks the
    // tips.
    game.EnterMoveState();
    EXPECT_CALL(saves, DoSave(SaveDataType::autoSave));
    EXPECT_CALL(tipsChecker, TipsCheckDungeon(0, 4));
    game.EnterMoveState();

    // The last boss: its first form falls, the level is cleared, the second-form event follows.
    position = 14;
    EXPECT_CALL(battle, BattleStart(lastBoss));
    game.EnterBattleState(lastBoss);
    game.SetLastBossSecondForm();
    EXPECT_CALL(reward, DefeatBoss());
    game.DefeatBoss();
    // Overrides the default of false for this single return, which sends it to the next level and
    // not to a save.
    EXPECT_CALL(dungeon, CheckLevelCleared()).WillOnce(Return(true));
    // The dungeon enters the second-form event while EnterMoveState() is still running.
    EXPECT_CALL(dungeon, GoNextLevel()).WillOnce([&] {
        game.EnterRandomEvent(secondFormEvent);
        return false;
    });
    EXPECT_CALL(events, EventStart(secondFormEvent));
    game.EnterMoveState();
    // After GoNextLevel() returns false, the outer call must leave the phase alone. Setting it to
    // walking at that point would lose the event just opened.
    EXPECT_EQ(game.GetGameState(), GameState::randomEvent);
    EXPECT_FALSE(game.IsLastBossSecondForm());
}

}  // namespace
}  // namespace qb
