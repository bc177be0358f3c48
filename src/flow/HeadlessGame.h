#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "flow/ContinueManager.h"
#include "flow/EndingManager.h"
#include "flow/FadeInNormalText.h"
#include "flow/GameOverResult.h"
#include "flow/GameOverSceneChanges.h"
#include "flow/GameOverText.h"
#include "flow/GameStartManager.h"
#include "flow/HeadlessMainSceneScreens.h"
#include "flow/HistorySceneChanges.h"
#include "flow/IInterstitialAdComponent.h"
#include "flow/ISoundComponent.h"
#include "flow/MainSceneManagers.h"
#include "flow/MenuSceneChanges.h"
#include "flow/PersistentComponents.h"
#include "flow/SceneChanger.h"
#include "flow/EndingRoute.h"
#include "flow/SettingUI.h"
#include "flow/StatsSceneChanges.h"
#include "flow/TitleUI.h"
#include "host/null/NullSceneLoader.h"
#include "host/services/IClock.h"
#include "host/services/IFileSystem.h"
#include "text/EnvironmentLanguageSource.h"
#include "persistence/IGameServicesClient.h"

namespace qb {

// The whole game without screens: the persistent components made once, the scenes changed through a
// scene loader that needs no time of its own, and the rules of whichever scene is showing, made when
// it becomes current and dropped when it goes. The main scene is the full composition of its managers
// over the headless screens. Time passes only when the owner asks for frames, in fixed steps, so the
// same calls always give the same game.
class HeadlessGame {
public:
    // One frame of the headless clock.
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    struct Services {
        const CatalogueStore& catalogues;  // every catalogue already loaded
        const TextStore& texts;
        const TextTable& gameOverTable;    // loaded with GameOverText::Slots()
        IPreferenceStore& preferences;
        IFileSystem& files;
        const IClock& clock;
        const ISystemInfo& device;
        IRandomSource& random;
        ILog& log;
        // Passed to the main scene's managers (MainSceneManagers::Services::runSaves).
        ISaveLoadComponent* runSaves = nullptr;
        // The game's sound: the music of every scene and the effects of the main scene's screens.
        // Silent when null.
        ISoundComponent* music = nullptr;
        ISoundEffectComponent* soundEffects = nullptr;
        // The full-screen advertisements the continue asks for; none is ever due when null.
        IInterstitialAdComponent* ads = nullptr;
    };

    // The main scene with what its screens hold beside the managers: the menu, the game-over screen
    // and the menu's pending confirmation.
    struct MainScene {
        MainScene(const MainSceneManagers::Services& services, SceneChanger& scenes, const GameOverText& texts,
                  HistorySaveLoad& history, HeadlessScreenSound sound = {});

        MainSceneManagers managers;
        HeadlessMainSceneScreens& screens;
        MenuSceneChanges menu;
        GameOverSceneChanges gameOver;
        GameOverResult gameOverResult;
        // The menu's continue or give-up button was pressed and waits for its confirmation.
        std::optional<MenuSceneChanges::RestartAction> pendingRestart;
    };

    explicit HeadlessGame(const Services& services);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // The privacy notice is accepted: the title comes next.
    void Boot();
    // Frames pass until no change of scene is under way and every reserved load has been carried out.
    // A defeat that has just been played first brings up the game-over screen.
    void Settle();
    // Starts the scene at once, as the host starts its first scene; the scene the tools begin in.
    void JumpTo(const std::string& sceneName);

    std::string CurrentScene() const { return loader.CurrentSceneName(); }
    // A full-screen ad of the continue or of a change of level is showing: the game waits, and
    // Settle() carries on once it has closed.
    bool IsWaitingForAd() const;
    int32_t MainSceneEntries() const { return mainSceneEntries; }

    PersistentComponents& Persistent() { return persistent; }
    const PersistentComponents& Persistent() const { return persistent; }
    SceneChanger& Scenes() { return scenes; }
    const GameOverText& Texts() const { return gameOverText; }

    TitleUI* Title() { return title.get(); }
    SettingUI* Setting() { return setting.get(); }
    GameStartManager* GameStart() { return gameStart.get(); }
    MainScene* Main() { return main.get(); }
    const MainScene* Main() const { return main.get(); }
    ContinueManager* Continue() { return continueScene.get(); }
    EndingManager* Ending() { return ending ? &ending->manager : nullptr; }
    StatsSceneChanges* Stat() { return stat.get(); }
    HistorySceneChanges* History() { return history.get(); }

private:
    struct EndingScene {
        EndingScene(SceneChanger& scenes, PersistentComponents& persistent);
        EndingManager manager;
        FadeInNormalText text;
    };
    // Every report is taken at once; nothing is shown.
    struct SilentGameServices final : IGameServicesClient {
        void Activate() override {}
        void Authenticate(Answer answer) override { answer(true); }
        void IncrementAchievement(const std::string&, int32_t, Answer answer) override { answer(true); }
        void ReportProgress(const std::string&, double, Answer answer) override { answer(true); }
        void ShowAchievementsUI() override {}
    };
    struct SilentSound final : ISoundComponent {
        void PlayBGM(BGM bgm) override { playing = bgm; }
        BGM playing = BGM::none;
    };
    // No advertisement is ever due.
    struct NoAds final : IInterstitialAdComponent {
        void RequestInterstitialAd(std::function<void()> actionOnClose) override { actionOnClose(); }
    };

    void Enter(const std::string& name);
    void LeaveAll();
    void Frame();
    bool IsBusy() const;
    void LevelChangeAdCheck();

    Services services;
    EnvironmentLanguageSource language;
    GameOverText gameOverText;
    SilentGameServices gameServices;
    SilentSound sound;
    NoAds ads;
    PersistentComponents persistent;
    NullSceneLoader loader;
    SceneChanger scenes;
    EndingRoute endingRoute;

    std::unique_ptr<TitleUI> title;
    std::unique_ptr<SettingUI> setting;
    std::unique_ptr<GameStartManager> gameStart;
    std::unique_ptr<MainScene> main;
    std::unique_ptr<ContinueManager> continueScene;
    std::unique_ptr<EndingScene> ending;
    std::unique_ptr<StatsSceneChanges> stat;
    std::unique_ptr<HistorySceneChanges> history;
    int32_t mainSceneEntries = 0;
    // The ad of the change of level under way, once asked for; shared with its callback.
    std::shared_ptr<bool> levelAdClosed;
};

}  // namespace qb
