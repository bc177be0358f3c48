#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "persistence/SaveLoadManager.h"
#include "tools/PlayFixtures.h"

namespace qb {
namespace {

using play::PlaySession;
using SaveDataType = ISaveLoadComponent::SaveDataType;

// The scenes a session can rest in. The continue scene never does: a request settles only once its
// fade into the run has begun.
enum class Scene { title, settings, start, main, gameOver, ending, stat, history };

const char* Name(Scene scene) {
    constexpr const char* names[] = {"title", "settings", "start", "main", "gameOver", "ending", "stat", "history"};
    return names[static_cast<int>(scene)];
}

const nlohmann::json NEW_RUN = {{"cmd", "new"}, {"job", "rogue"}, {"difficulty", "normal"}};

struct Fixture {
    PlaySession session = test::MakeSession(5);

    SaveLoadManager& Saves() { return session.Game().Persistent().GetSaveLoadManager(); }
    bool Ok(const nlohmann::json& request) { return session.Handle(request).at("ok").get<bool>(); }

    // A run on normal that leaves an automatic save and a continue file behind, back at the title.
    void LeaveFiles() {
        ASSERT_TRUE(Ok(NEW_RUN));
        Saves().DoSave(SaveDataType::autoSave);
        Saves().DoSave(SaveDataType::forContinue);
        session.Act("menu:title");
    }

    // A weak adventurer walks into fights until the game-over screen shows.
    void Die() {
        ASSERT_TRUE(Ok(NEW_RUN));
        session.Game().Main()->managers.GetPlayer().characterStatus.SetData(1, 0, 0);
        for (int32_t step = 0; step < 2000; ++step) {
            if (session.Game().Main() && session.Game().Main()->gameOverResult.IsShown()) return;
            const std::vector<std::string> ids = session.ActionIds();
            ASSERT_FALSE(ids.empty());
            std::string pick = ids.front();
            for (const std::string& id : ids)
                if (id == "fight" || id.starts_with("door:") || id == "skip" || id == "leave") pick = id;
            session.Act(pick);
        }
        FAIL() << "the adventurer never died";
    }

    void Reach(Scene scene) {
        switch (scene) {
            case Scene::title: return;
            case Scene::settings: return session.Game().JumpTo(std::string(SceneNames::GAME_SETTING));
            case Scene::start: return session.Game().JumpTo(std::string(SceneNames::GAME_START));
            case Scene::main: ASSERT_TRUE(Ok(NEW_RUN)); return;
            case Scene::gameOver: return Die();
            case Scene::ending: return session.Game().JumpTo(std::string(SceneNames::ENDING));
            case Scene::stat:
                session.Game().JumpTo(std::string(SceneNames::ENDING));
                return session.Act("ending:stats");
            case Scene::history: return session.Act("title:history");
        }
    }
};

struct Case {
    Scene scene;
    bool withFiles;
};

class PlayRequestMatrixTest : public ::testing::TestWithParam<Case> {};

// From every scene, with and without the files of an earlier run: each of new, load and continue is
// either carried out, landing in a run with something to do, or refused with the state and the actions
// exactly as they were; and a new run always works afterwards, so nothing was left stuck.
TEST_P(PlayRequestMatrixTest, EachRequestWorksOrIsRefusedWithNothingChanged) {
    const nlohmann::json requests[] = {NEW_RUN, {{"cmd", "load"}}, {{"cmd", "continue"}}};
    for (const nlohmann::json& request : requests) {
        SCOPED_TRACE(request.dump());
        Fixture f;
        if (GetParam().withFiles) f.LeaveFiles();
        f.Reach(GetParam().scene);
        const std::string digest = f.session.Digest();
        const std::vector<std::string> ids = f.session.ActionIds();
        const nlohmann::json answer = f.session.Handle(request);
        if (answer.at("ok").get<bool>()) {
            EXPECT_EQ(f.session.State()["scene"], SceneNames::MAIN);
            EXPECT_FALSE(f.session.ActionIds().empty());
        } else {
            EXPECT_EQ(f.session.Digest(), digest) << answer.dump();
            EXPECT_EQ(f.session.ActionIds(), ids);
        }
        EXPECT_TRUE(f.Ok(NEW_RUN));
        EXPECT_EQ(f.session.State()["scene"], SceneNames::MAIN);
    }
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (int scene = 0; scene <= static_cast<int>(Scene::history); ++scene)
        for (const bool files : {false, true}) cases.push_back({static_cast<Scene>(scene), files});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Scenes, PlayRequestMatrixTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             return std::string(Name(param.param.scene)) + (param.param.withFiles ? "WithFiles" : "");
                         });

// The history's way back still works after a request from the history was carried out.
TEST(PlayRequestMatrixTest, TheHistoryReachedAgainAfterANewRunFromItStillLeadsBack) {
    Fixture f;
    f.session.Act("title:history");
    ASSERT_TRUE(f.Ok(NEW_RUN));
    f.session.Act("menu:title");
    f.session.Act("title:history");
    f.session.Act("history:back");
    EXPECT_EQ(f.session.State()["scene"], SceneNames::TITLE);
}

// Any legal action, the menu and the records included, mixed with new, load and continue at random:
// there is always something to do next.
TEST(PlayRequestMatrixTest, RandomActionsAndRequestsNeverLeaveASessionWithoutActions) {
    for (const uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        PlaySession session = test::MakeSession(seed);
        std::mt19937_64 draw(seed);
        const nlohmann::json requests[] = {NEW_RUN, {{"cmd", "load"}}, {{"cmd", "continue"}}};
        for (int32_t step = 0; step < 1500; ++step) {
            std::vector<std::string> ids = session.ActionIds();
            ASSERT_FALSE(ids.empty()) << "step " << step << " in " << session.State()["scene"];
            if (draw() % 25 == 0) {
                session.Handle(requests[draw() % 3]);
            } else {
                session.Act(ids[draw() % ids.size()]);
            }
        }
    }
}

}  // namespace
}  // namespace qb
