#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FlowMocks.h"
#include "flow/ContinueManager.h"
#include "flow/EndingManager.h"
#include "flow/FadeInNormalText.h"
#include "flow/GameManager.h"
#include "flow/GameScenes.h"
#include "flow/GameOverSceneChanges.h"
#include "flow/GameStartManager.h"
#include "flow/HistorySceneChanges.h"
#include "flow/IInterstitialAdComponent.h"
#include "flow/MenuSceneChanges.h"
#include "flow/PersistentComponents.h"
#include "flow/EndingRoute.h"
#include "events/ChoiceLastBossDefeatedHard.h"
#include "flow/SceneChanger.h"
#include "flow/SceneNames.h"
#include "flow/SettingUI.h"
#include "flow/StatsSceneChanges.h"
#include "flow/TitleUI.h"
#include "host/null/FixedClock.h"
#include "host/null/FixedSystemInfo.h"
#include "host/null/MemoryFileSystem.h"
#include "host/null/MemoryLog.h"
#include "host/null/MemoryPreferenceStore.h"
#include "host/null/NullSceneLoader.h"
#include "persistence/GameEnvironment.h"
#include "persistence/IContinueBonusTarget.h"
#include "persistence/ISaveLoadTarget.h"
#include "persistence/StoredMember.h"
#include "text/EnvironmentLanguageSource.h"
#include "text/ITipsUI.h"
#include "text/ShippedTexts.h"
#include "text/TipsChecker.h"
#include "text/TipsTestSupport.h"
#include "text/TipsManager.h"

namespace qb::test {

// A game-services platform that takes every report and answers at once.
class AnsweringGameServices final : public IGameServicesClient {
public:
    void Activate() override {}
    void Authenticate(Answer answer) override { answer(true); }
    void IncrementAchievement(const std::string&, int32_t, Answer answer) override { answer(true); }
    void ReportProgress(const std::string&, double, Answer answer) override { answer(true); }
    void ShowAchievementsUI() override { ++screensShown; }
    int32_t screensShown = 0;
};

class RecordingSound final : public ISoundComponent {
public:
    void PlayBGM(BGM bgm) override { played.push_back(bgm); }
    std::vector<BGM> played;
};

// A full-screen ad that is over at once, or only when the test closes it.
class ControlledAds final : public IInterstitialAdComponent {
public:
    void RequestInterstitialAd(std::function<void()> actionOnClose) override {
        ++requests;
        if (closeAtOnce) {
            actionOnClose();
        } else {
            showing.push_back(std::move(actionOnClose));
        }
    }
    void CloseAll() {
        auto actions = std::move(showing);
        showing.clear();
        for (auto& action : actions) action();
    }
    bool closeAtOnce = true;
    int32_t requests = 0;
    std::vector<std::function<void()>> showing;
};

// The adventurer of a test run: made from the settings as the main scene makes it, stored and loaded
// whole, and given the continue bonus.
struct RunPlayer final : ISaveLoadTarget, IContinueBonusTarget, IPlayerComponent {
    Defs::JOB_TYPE job = Defs::JOB_TYPE::warrior;
    Defs::DIFFICULTY_TYPE difficulty = Defs::DIFFICULTY_TYPE::normal;
    int32_t maniacLevel = 0;
    int32_t HPMax = 20, HP = 20, ATK = 5, DEF = 1;

    nlohmann::json Save() const override {
        return {{"job", static_cast<int32_t>(job)}, {"difficulty", static_cast<int32_t>(difficulty)},
                {"maniacLevel", maniacLevel},       {"HPMax", HPMax},
                {"HP", HP},                         {"ATK", ATK},
                {"DEF", DEF}};
    }
    AdoptStep Load(const nlohmann::json& stored) override {
        using StoredMember::ReadInt;
        const auto j = static_cast<Defs::JOB_TYPE>(ReadInt(stored, "Player", "job"));
        const auto d = static_cast<Defs::DIFFICULTY_TYPE>(ReadInt(stored, "Player", "difficulty"));
        const int32_t m = ReadInt(stored, "Player", "maniacLevel");
        const int32_t hpMax = ReadInt(stored, "Player", "HPMax"), hp = ReadInt(stored, "Player", "HP");
        const int32_t atk = ReadInt(stored, "Player", "ATK"), def = ReadInt(stored, "Player", "DEF");
        return [=, this] { job = j, difficulty = d, maniacLevel = m, HPMax = hpMax, HP = hp, ATK = atk, DEF = def; };
    }
    void OnContinue(const std::function<void()>& writeContinueSave) override {
        HPMax += 3, ATK += 1, DEF += 1;
        HP = HPMax;
        writeContinueSave();
    }

    bool canActivateSkill(int32_t) const override { return false; }
    bool canActivateItem(int32_t) const override { return false; }
    bool GetCanActivateInMove(int32_t) const override { return false; }
    int32_t GetHP() const override { return HP; }
    Defs::DIFFICULTY_TYPE GetDifficulty() const override { return difficulty; }
    Defs::JOB_TYPE GetJob() const override { return job; }
    int32_t GetManiacLevel() const override { return maniacLevel; }
    bool HasValidItem(int32_t) const override { return false; }
    bool HasValidEquip() const override { return false; }
};

// The dungeon of a test run: a level and the rooms entered, and whether the next return to walking is
// a checkpoint.
struct RunDungeon final : ISaveLoadTarget, IDungeonComponent {
    int32_t level = 0, position = 0;
    bool checkpointNext = false;

    nlohmann::json Save() const override { return {{"level", level}, {"position", position}}; }
    AdoptStep Load(const nlohmann::json& stored) override {
        const int32_t l = StoredMember::ReadInt(stored, "DungeonNextData", "level");
        const int32_t p = StoredMember::ReadInt(stored, "DungeonNextData", "position");
        return [=, this] { level = l, position = p; };
    }
    bool CheckLevelCleared() const override { return false; }
    bool GoNextLevel() override { return false; }
    bool IsSaveTimingForContinue() const override { return checkpointNext; }
    int32_t DungeonLevel() const override { return level; }
    int32_t DungeonPosition() const override { return position; }
};

struct Services {
    MemoryPreferenceStore preferences;
    MemoryFileSystem files;
    FixedClock clock;
    MemoryLog log;
    FixedSystemInfo device;
    AnsweringGameServices gameServices;
    RecordingSound sound;
    ControlledAds ads;
};

// The main scene as far as the run's lifecycle goes: a fresh run from the settings handed to the save
// manager, the state machine started, and the three ways out.
struct TestMainScene final : ISceneRules {
    TestMainScene(Services& s, PersistentComponents& persistent, SceneChanger& scenes, EndingRoute& endingRoute)
        : route(endingRoute),
          save(persistent.GetSaveLoadManager()),
          language(GameEnvironment(s.preferences, s.device)),
          tips({s.preferences, GameEnvironment(s.preferences, s.device),
                testing_texts::ShippedTexts().TipsTable(), language, s.log}),
          tipsChecker(tips, player),
          game({player, save, battle, reward, shop, events, dungeon, tips, tipsChecker, persistent.GetTrophyManager(),
                persistent.GetStatisticsManager(), s.sound, s.log}),
          menu({scenes, save, player}),
          gameOver({scenes, player}) {
        // What the player's manager does when the scene starts: a fresh adventurer from the settings,
        // and the run statistics begun anew.
        const IPreferenceStore& prefs = s.preferences;
        player.job = static_cast<Defs::JOB_TYPE>(prefs.GetInt(Player::KEY_SETTING_JOB, 0));
        player.difficulty = static_cast<Defs::DIFFICULTY_TYPE>(prefs.GetInt(Player::KEY_SETTING_DIFFICULTY, 0));
        player.maniacLevel =
            player.difficulty == Defs::DIFFICULTY_TYPE::maniac ? prefs.GetInt("SETTING_MANIAC_LEVEL", 0) : 0;
        StatisticsManager& statistics = persistent.GetStatisticsManager();
        statistics.ClearAllData();
        statistics.SetDifficulty(player.difficulty, player.maniacLevel);
        statistics.SetJob(player.job);
        save.AttachMainScene({player, dungeon, player});
        tips.SetTipsUI(&window);
        game.Start();
    }
    ~TestMainScene() override { save.DetachMainScene(); }
    TestMainScene(const TestMainScene&) = delete;
    TestMainScene& operator=(const TestMainScene&) = delete;

    // Enters one room and comes back to walking: the automatic save and the dungeon tips.
    void WalkOneRoom(bool checkpoint = false) {
        ++dungeon.position;
        dungeon.checkpointNext = checkpoint;
        game.EnterMoveState();
        dungeon.checkpointNext = false;
    }

    // The run-won event's only choice, as it takes the route; whether a change of scene began.
    bool ChooseRunWon() {
        const size_t before = route.IsOperated() ? 1 : 0;
        auto id = std::make_shared<IEndingRoute::HandlerId>(0);
        *id = route.AddSceneLoadedHandler([&r = route, id](const std::string& sceneName) {
            ChoiceLastBossDefeatedHard::OnSceneLoaded(r, *id, sceneName);
        });
        route.LoadSceneBehindFade(ChoiceLastBossDefeatedHard::ENDING_SCENE, ChoiceLastBossDefeatedHard::FADE_SECONDS);
        return before == 0 && route.IsOperated();
    }

    EndingRoute& route;
    SaveLoadManager& save;
    RunPlayer player;
    RunDungeon dungeon;
    RecordingTipsUI window;
    EnvironmentLanguageSource language;
    TipsManager tips;
    TipsChecker tipsChecker;
    ::testing::NiceMock<MockBattle> battle;
    ::testing::NiceMock<MockReward> reward;
    ::testing::NiceMock<MockShop> shop;
    ::testing::NiceMock<MockEvent> events;
    GameManager game;
    MenuSceneChanges menu;
    GameOverSceneChanges gameOver;
};

// The whole game without screens: the persistent components made once, the scene loader, and the
// rules of whichever scene is showing, made by the game's scene registry when the loader activates it
// and dropped when it leaves; only the main scene is this test's own.
class LifecycleWorld {
public:
    static constexpr float FRAME_SECONDS = 0.02f;

    LifecycleWorld() {
        loader.onActivated = [this](const std::string& name) { registry.Enter(name); };
    }
    ~LifecycleWorld() {
        loader.onActivated = nullptr;
        registry.LeaveAll();
    }

    // The privacy notice was accepted: the title comes next, with no cover.
    void Boot() {
        scenes.Change(SceneTrigger::privacyAccepted);
        Frames(1);
    }

    // Frames pass: the cover runs to its end, then the per-frame updates of the persistent components
    // and the scene.
    void Frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            loader.Settle();
            persistent.Update(FRAME_SECONDS);
            registry.Update();
        }
        loader.Settle();
    }

    std::string Current() const { return loader.CurrentSceneName(); }
    // Puts a file of that kind on the disk, as an earlier run would have left it.
    void PlantFile(ISaveLoadComponent::SaveDataType type, const std::vector<uint8_t>& bytes) {
        s.files.CreateFolder(SaveLoadManager::folderName);
        if (!s.files.WriteAtomic(SaveLoadManager::GetPath(type), bytes)) throw std::runtime_error("cannot plant file");
    }
    // The run file of that kind is there.
    bool HasFile(ISaveLoadComponent::SaveDataType type) const { return s.files.Exists(SaveLoadManager::GetPath(type)); }

    Services s;
    PersistentComponents persistent{{s.preferences, s.files, s.clock, s.log, s.gameServices, s.sound},
                                    AchievementIdentifiers()};
    NullSceneLoader loader;
    SceneChanger scenes{loader, s.log};
    EndingRoute route{{scenes, persistent.GetEndingEntry(), persistent.GetStatisticsManager(), s.log}};

    GameScenes registry{{scenes, persistent, route, s.preferences, s.log, s.ads},
                        [this] { return std::make_unique<TestMainScene>(s, persistent, scenes, route); }};

    TitleUI* Title() { return registry.Title(); }
    SettingUI* Setting() { return registry.Setting(); }
    GameStartManager* GameStart() { return registry.GameStart(); }
    TestMainScene* Main() { return registry.MainAs<TestMainScene>(); }
    ContinueManager* Continue() { return registry.Continue(); }
    GameScenes::Ending* Ending() { return registry.GetEnding(); }
    StatsSceneChanges* Stat() { return registry.Stat(); }
    HistorySceneChanges* History() { return registry.History(); }
    int32_t MainSceneEntries() const { return registry.MainSceneEntries(); }
};

}  // namespace qb::test
