/*
 * Plays complete runs through a headless session, once for each difficulty setting in the list at
 * the end. One test makes the adventurer overwhelming and lets the greedy bot play to the ending;
 * the other walks to the first fight, weakens the adventurer there and loses. Both then check what
 * the run leaves behind: no automatic save, one history entry and the actions that lead onward.
 * The fixture builds a new session for each test, so a history of exactly one entry can be
 * expected.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "persistence/ManiacProgress.h"
#include "persistence/SaveLoadManager.h"
#include "play/SimPolicy.h"
#include "tools/PlayFixtures.h"

namespace qb {
namespace {

using ::testing::HasSubstr;
using play::PlaySession;
using SaveDataType = ISaveLoadComponent::SaveDataType;

struct Setting {
    Defs::DIFFICULTY_TYPE difficulty;
    int32_t maniacLevel;
    uint64_t seed;
};

// Joins difficulty and level, because the maniac settings differ only in their level and
// GoogleTest needs a distinct name for each parameter.
std::string Name(const ::testing::TestParamInfo<Setting>& info) {
    return std::string(Defs::ToString(info.param.difficulty)) + std::to_string(info.param.maniacLevel);
}

// Whole runs played by the greedy bot, with the adventurer made strong or weak by code first.
class FullRunTest : public ::testing::TestWithParam<Setting> {
protected:
    // Must come before Adventurer(), which goes through the main scene that the new run creates. A
    // failed assertion here leaves only this helper, not the test that called it.
    void Start(Defs::JOB_TYPE job) {
        session.NewRun(job, GetParam().difficulty, GetParam().maniacLevel);
        ASSERT_NE(session.Game().Main(), nullptr);
    }
    Player& Adventurer() { return session.Game().Main()->managers.GetPlayer(); }

    // Plays with the bot until the run is won or lost, noting every enemy fought.
    void PlayOut() {
        const auto bot = play::SimPolicy::Make("greedy", GetParam().seed);
        std::vector<play::PlayAction> actions;
        // The cap turns a bot that goes round in circles into a failure with a message instead of
        // a test that hangs.
        for (int32_t step = 0; step < 20000; ++step) {
            // Fetched again at each step, since the action just taken may have left the main
            // scene; a null pointer then means the run is over.
            HeadlessGame::MainScene* main = session.Game().Main();
            if (!main || main->gameOverResult.IsShown()) return;
            // Noted before the action is taken, so an enemy that falls to this very action is
            // still counted.
            if (const auto& enemy = main->managers.GetBattleManager().GetEnemy()) fought.insert(enemy->GetID());
            session.BotChoices(actions);
            ASSERT_FALSE(actions.empty()) << "no legal action in phase "
                                          << static_cast<int>(main->managers.GetGameManager().GetGameState());
            // Choose returns an index into the list it was given, so the same list must be used
            // for the lookup.
            session.Take(actions[bot->Choose(session, actions)]);
        }
        // Reached only when the steps run out; the phase and the legal actions show where the run
        // got stuck.
        std::string ids;
        for (const auto& id : session.ActionIds()) ids += id + " ";
        FAIL() << "the run did not end; phase " << session.State()["phase"] << ", actions " << ids;
    }

    bool HasFile(SaveDataType type) { return session.Game().Persistent().GetSaveLoadManager().HasSaveData(type); }
    HistoryDataContainer History() { return session.Game().Persistent().GetHistory().Load(); }

    PlaySession session = test::MakeSession(GetParam().seed);
    std::set<int32_t> fought;
};

TEST_P(FullRunTest, AStrongAdventurerWinsTheRunAndTheWinIsRecorded) {
    Start(Defs::JOB_TYPE::warrior);
    Adventurer().characterStatus.SetData(99999, 9999, 9999);
    PlayOut();
    const nlohmann::json state = session.State();
    // PlayOut also returns on a defeat, so the scene is what tells a win from a loss. The dump is
    // cut to 2000 characters to keep the message readable.
    ASSERT_EQ(state["scene"], "ending") << state.dump().substr(0, 2000);
    EXPECT_TRUE(state["won"].get<bool>());

    const Setting& s = GetParam();
    // The last boss fell: DaMoul on hard and maniac, and from maniac level 3 its second form too.
    if (s.difficulty != Defs::DIFFICULTY_TYPE::normal) {
        EXPECT_TRUE(fought.contains(static_cast<int32_t>(Defs::ENEMYS::DaMoul)));
    }
    // Compares two truth values, so the second form must be missing as well as present: maniac 1
    // must not meet it, maniac 3 and 10 must.
    EXPECT_EQ(fought.contains(static_cast<int32_t>(Defs::ENEMYS::DaMoul2)),
              s.difficulty == Defs::DIFFICULTY_TYPE::maniac && s.maniacLevel >= 3);

    // Nothing left to load, the win in the history, and the clear in the preferences.
    EXPECT_FALSE(HasFile(SaveDataType::autoSave));
    const HistoryDataContainer history = History();
    ASSERT_EQ(history.HistoryDatas.size(), 1u);
    EXPECT_TRUE(history.HistoryDatas[0].win);
    EXPECT_EQ(history.HistoryDatas[0].data.difficulty, s.difficulty);
    EXPECT_GT(history.HistoryDatas[0].data.enemyDefeated, 0);
    const ManiacProgress progress(session.Preferences());
    switch (s.difficulty) {
        case Defs::DIFFICULTY_TYPE::normal: EXPECT_TRUE(progress.IsClearedNormal()); break;
        case Defs::DIFFICULTY_TYPE::hard: EXPECT_TRUE(progress.IsClearedHard()); break;
        // Maniac stores the level that was cleared rather than a plain yes, so a win at level 3
        // must read back as 3.
        case Defs::DIFFICULTY_TYPE::maniac: EXPECT_EQ(progress.GetClearedManiac(), s.maniacLevel); break;
    }
    // The ending's buttons lead back to the title.
    auto answer = session.Handle({{"cmd", "act"}, {"action", "ending:return"}});
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    EXPECT_EQ(answer["state"]["scene"], "title");
    EXPECT_FALSE(answer["state"]["title"]["loadShown"].get<bool>());
}

TEST_P(FullRunTest, AHelplessAdventurerDiesInTheFirstFightAndTheGameOverScreenOffersTheWayOn) {
    Start(Defs::JOB_TYPE::tourist);
    // Fetches a first answer without acting, so the loop has a phase and actions to look at.
    auto answer = session.Handle({{"cmd", "state"}});
    // The first fight of the run: walk through the doors that hold an enemy, take nothing on the way.
    for (int32_t step = 0; step < 200 && answer["state"]["phase"] != "battle"; ++step) {
        const auto ids = test::Ids(answer);
        std::string pick;
        // The order is a ranking: doors come first, and the ways of declining are used only where
        // no door is offered.
        for (const std::string preferred : {"door:left", "door:right", "skip", "leave", "cancel"})
            if (test::Has(ids, preferred)) {
                pick = preferred;
                break;
            }
        // With nothing preferred on offer, the first choice in the list is taken; once pick is
        // filled, later ones are passed over.
        for (const auto& id : ids)
            if (pick.empty() && id.starts_with("choice:")) pick = id;
        ASSERT_FALSE(pick.empty()) << answer.dump();
        answer = session.Handle({{"cmd", "act"}, {"action", pick}});
        ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    }
    ASSERT_EQ(answer["state"]["phase"], "battle");
    // Done only after the fight has begun, so the walk there is played with the tourist's own
    // values.
    Adventurer().characterStatus.SetData(1, 0, 0);
    // Kept now because answer is overwritten every turn, and the record and the death reason are
    // later searched for this name.
    const std::string enemy = answer["state"]["battle"]["enemy"]["name"].get<std::string>();
    // gameOver is null while the screen is hidden and an object once it shows, which is what ends
    // the loop.
    for (int32_t turn = 0; turn < 100 && !answer["state"]["gameOver"].is_object(); ++turn) {
        answer = session.Handle({{"cmd", "act"}, {"action", "fight"}});
        ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    }
    ASSERT_TRUE(answer["state"]["gameOver"].is_object()) << answer.dump();
    EXPECT_EQ(answer["state"]["player"]["hp"], 0);
    EXPECT_THAT(answer["state"]["gameOver"]["record"].get<std::string>(), HasSubstr(enemy));
    EXPECT_THAT(answer["state"]["gameOver"]["record"].get<std::string>(), HasSubstr("room"));
    bool diedLogged = false;
    // Looks at the log of the last answer only, the one whose turn brought the game-over screen.
    for (const auto& entry : answer["log"]) diedLogged = diedLogged || entry["kind"] == "playerDied";
    EXPECT_TRUE(diedLogged) << answer["log"].dump();

    const bool normal = GetParam().difficulty == Defs::DIFFICULTY_TYPE::normal;
    // Compares the whole list, so an extra action or another order fails too. Normal offers to
    // continue where the other difficulties offer a retry.
    EXPECT_EQ(test::Ids(answer), (std::vector<std::string>{"gameover:title", normal ? "gameover:continue" : "gameover:retry"}));
    EXPECT_FALSE(HasFile(SaveDataType::autoSave));
    const HistoryDataContainer history = History();
    ASSERT_EQ(history.HistoryDatas.size(), 1u);
    EXPECT_FALSE(history.HistoryDatas[0].win);
    EXPECT_THAT(history.HistoryDatas[0].deathReason, HasSubstr(enemy));

    // Another go: before the first checkpoint there is no continue file, so both ways give a fresh
    // run with the same settings.
    answer = session.Handle({{"cmd", "act"}, {"action", normal ? "gameover:continue" : "gameover:retry"}});
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    EXPECT_EQ(answer["state"]["scene"], "main scene");
    EXPECT_EQ(answer["state"]["dungeon"]["position"], 0);
    EXPECT_EQ(answer["state"]["player"]["job"], "tourist");
    // The adventurer was left at 0 HP, so full HP shows that the dead run's status was not carried
    // over.
    EXPECT_EQ(answer["state"]["player"]["hp"], answer["state"]["player"]["hpMax"]);
    EXPECT_TRUE(answer["state"]["gameOver"].is_null());
}

// The maniac levels lie on both sides of the point where the second form of the boss joins in: 1
// is below it, 3 is exactly on it and 10 is above.
INSTANTIATE_TEST_SUITE_P(EveryDifficulty, FullRunTest,
                         ::testing::Values(Setting{Defs::DIFFICULTY_TYPE::normal, 0, 101},
                                           Setting{Defs::DIFFICULTY_TYPE::hard, 0, 102},
                                           Setting{Defs::DIFFICULTY_TYPE::maniac, 1, 103},
                                           Setting{Defs::DIFFICULTY_TYPE::maniac, 3, 104},
                                           Setting{Defs::DIFFICULTY_TYPE::maniac, 10, 105}),
                         Name);

}  // namespace
}  // namespace qb
