#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "flow/GameOverText.h"
#include "flow/GameScenes.h"
#include "flow/HeadlessMainSceneScreens.h"
#include "flow/IInterstitialAdComponent.h"
#include "flow/ISoundComponent.h"
#include "flow/MainSceneRules.h"
#include "flow/PersistentComponents.h"
#include "flow/SceneChanger.h"
#include "flow/EndingRoute.h"
#include "host/null/NullSceneLoader.h"
#include "host/services/IClock.h"
#include "host/services/IFileSystem.h"
#include "text/EnvironmentLanguageSource.h"
#include "persistence/IGameServicesClient.h"

namespace qb {

// The whole game without screens: the persistent components made once, the scenes changed through a
// scene loader that needs no time of its own, and the rules of whichever scene is showing, made by the
// scene registry (GameScenes) when it becomes current and dropped when it goes. The main scene is the
// main scene's composition (MainSceneRules) over the headless screens, or over the screens a drawn game
// shows it on (Services::shownScreens), which keep headless ones inside. Time passes only when the owner asks for frames, in fixed steps, so the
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
        // Whether opening the menu closes the tips window (MainSceneRules::Services::menuClosesTips), as
        // a drawn menu does. Off for the tools, whose recorded sessions keep the tips open.
        bool menuClosesTips = false;
        // The game-services client the achievements report to, and the identifiers it knows them by;
        // every report is taken and forgotten when null (the tools and tests).
        IGameServicesClient* gameServices = nullptr;
        const AchievementIdentifiers* achievementIds = nullptr;
        // The screens a drawn game shows the main scene on, made over the headless ones each time a
        // main scene is made; the headless screens alone when null (the tools).
        ShownScreensFactory shownScreens = nullptr;
    };

    // The main scene's composition over the headless screens, or over the shown screens made on them.
    struct MainScene final : MainSceneRules {
        MainScene(const MainSceneRules::Services& services, HeadlessMainSceneScreens::Sound sound = {},
                  const ShownScreensFactory& shownScreens = nullptr);
        // The headless screens: what every screen of the scene was told, the shown ones' too.
        HeadlessMainSceneScreens& screens;
        // The shown screens; null when the scene has only the headless ones.
        ShownMainSceneScreens* Shown() { return dynamic_cast<ShownMainSceneScreens*>(&managers.GetScreens()); }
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
    // Starts the scene at once, as the host starts its first scene; the scene the tools begin in. The
    // scene left is left without its own way out, so the loads it held are given up first.
    void JumpTo(const std::string& sceneName);

    // The tools' requests, from whatever scene is showing. Each either is carried out or is refused
    // before anything has changed; the answer is the reason of a refusal, none when carried out (a
    // load or continue whose file turns out to be damaged is reported after the attempt).
    // A new run as the start screen begins it: the settings stored, then its start button.
    std::optional<std::string> StartNewRun(Defs::JOB_TYPE job, Defs::DIFFICULTY_TYPE difficulty, int32_t maniacLevel);
    // The title's load of the automatic save.
    std::optional<std::string> LoadRun();
    // The continue scene with the continue file.
    std::optional<std::string> ContinueRun();

    std::string CurrentScene() const { return loader.CurrentSceneName(); }
    // A full-screen ad of the continue or of a change of level is showing: the game waits, and
    // Settle() carries on once it has closed.
    bool IsWaitingForAd() const;
    // The full-screen ads the game was given (null: none is ever due); screens that show the change
    // of level ask for its ad themselves.
    IInterstitialAdComponent* Ads() const { return services.ads; }
    int32_t MainSceneEntries() const { return registry.MainSceneEntries(); }

    PersistentComponents& Persistent() { return persistent; }
    const PersistentComponents& Persistent() const { return persistent; }
    SceneChanger& Scenes() { return scenes; }
    const GameOverText& Texts() const { return gameOverText; }

    // The scene registry, and the rules of the current scene through it.
    GameScenes& Registry() { return registry; }
    TitleUI* Title() { return registry.Title(); }
    SettingUI* Setting() { return registry.Setting(); }
    GameStartManager* GameStart() { return registry.GameStart(); }
    // The registry's main scene is always the one MakeMainScene made.
    MainScene* Main() { return static_cast<MainScene*>(registry.Main()); }
    const MainScene* Main() const { return static_cast<const MainScene*>(registry.Main()); }
    ContinueManager* Continue() { return registry.Continue(); }
    EndingManager* Ending() { return registry.GetEnding() ? &registry.GetEnding()->manager : nullptr; }
    StatsSceneChanges* Stat() { return registry.Stat(); }
    HistorySceneChanges* History() { return registry.History(); }

private:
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

    std::unique_ptr<ISceneRules> MakeMainScene();
    void LevelChangeAdCheck();
    void Frame();
    bool IsBusy() const;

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
    GameScenes registry;
    // The ad of the change of level under way, once asked for; shared with its callback.
    std::shared_ptr<bool> levelAdClosed;
};

}  // namespace qb
