#include "flow/HeadlessGame.h"

#include <stdexcept>
#include <utility>

#include "flow/SceneNames.h"

namespace qb {

namespace {

// A change of scene takes well under a hundred frames; a settle that goes on far longer has lost its
// way, and says so rather than running for ever.
constexpr int32_t MAX_SETTLE_FRAMES = 20000;

}  // namespace

HeadlessGame::MainScene::MainScene(const MainSceneManagers::Services& s, SceneChanger& scenes,
                                   const GameOverText& texts, HistorySaveLoad& historyFile,
                                   HeadlessMainSceneScreens::Sound sound)
    : managers(s, HeadlessMainSceneScreens::Factory(std::move(sound))),
      screens(static_cast<HeadlessMainSceneScreens&>(managers.GetScreens())),
      menu({scenes, s.persistent.GetSaveLoadManager(), managers.GetPlayerManager()}),
      gameOver({scenes, managers.GetPlayerManager()}),
      gameOverResult({texts, managers.GetLanguage(), historyFile, s.persistent.GetStatisticsManager(),
                      managers.GetPlayerManager(), managers.GetDungeonManager(),
                      s.catalogues.GetDungeonData(), managers.GetBattleManager()}) {}

HeadlessGame::EndingScene::EndingScene(SceneChanger& scenes, PersistentComponents& persistent)
    : manager({scenes, persistent.GetEndingEntry()}), text(manager, persistent.GetStatisticsManager().GetData().difficulty) {
    manager.Start();
    text.Start();
}

HeadlessGame::HeadlessGame(const Services& s)
    : services(s),
      language(GameEnvironment(s.preferences, s.device)),
      gameOverText(s.gameOverTable, language),
      persistent({s.preferences, s.files, s.clock, s.log, gameServices, s.music ? *s.music : sound},
                 AchievementIdentifiers()),
      scenes(loader, s.log),
      endingRoute({scenes, persistent.GetEndingEntry(), persistent.GetStatisticsManager(), s.log}) {
    loader.onActivated = [this](const std::string& name) { Enter(name); };
}

HeadlessGame::~HeadlessGame() {
    loader.onActivated = nullptr;
    LeaveAll();
}

void HeadlessGame::Boot() {
    scenes.Change(SceneTrigger::privacyAccepted);
    Settle();
}

void HeadlessGame::JumpTo(const std::string& sceneName) {
    loader.LoadSceneImmediate(sceneName);
    Settle();
}

void HeadlessGame::LeaveAll() {
    levelAdClosed.reset();
    title.reset();
    setting.reset();
    gameStart.reset();
    main.reset();
    continueScene.reset();
    ending.reset();
    stat.reset();
    history.reset();
}

void HeadlessGame::Enter(const std::string& name) {
    LeaveAll();
    // The run-won choice hears of the ending before it starts, so the ending holds its buttons.
    endingRoute.OnSceneLoaded(name);
    SaveLoadManager& save = persistent.GetSaveLoadManager();
    if (name == SceneNames::TITLE) {
        title = std::make_unique<TitleUI>(
            TitleUI::Parts{scenes, save, persistent.GetSoundManager(), persistent.GetTrophyManager()});
        title->Start();
    } else if (name == SceneNames::GAME_SETTING) {
        setting = std::make_unique<SettingUI>(scenes, services.preferences, services.log);
        setting->Start();
    } else if (name == SceneNames::GAME_START) {
        gameStart = std::make_unique<GameStartManager>(GameStartManager::Parts{scenes, save});
        gameStart->Start();
    } else if (name == SceneNames::MAIN) {
        ++mainSceneEntries;
        const MainSceneManagers::Services managerServices{services.catalogues, services.texts, services.preferences,
                                                          services.device,     services.random, services.log,
                                                          persistent,          endingRoute,    services.soundEffects,
                                                          services.runSaves};
        const GameEnvironment options(services.preferences, services.device);
        HeadlessMainSceneScreens::Sound screenSound{
            services.soundEffects, services.music,
            [options] { return options.GetValue(GameEnvironment::EnvID::enableCameraMove) != 0; }};
        main = std::make_unique<MainScene>(managerServices, scenes, gameOverText, persistent.GetHistory(),
                                           std::move(screenSound));
        // With advertisements, a change of level waits for its ad as the fade does.
        if (services.ads) main->screens.Dungeon().holdLevelChange = true;
        main->managers.Start();
    } else if (name == SceneNames::DUMMY) {
        IInterstitialAdComponent& continueAds = services.ads ? *services.ads : ads;
        continueScene = std::make_unique<ContinueManager>(ContinueManager::Parts{scenes, save, continueAds});
        continueScene->Start();
    } else if (name == SceneNames::ENDING) {
        ending = std::make_unique<EndingScene>(scenes, persistent);
    } else if (name == SceneNames::STAT) {
        stat = std::make_unique<StatsSceneChanges>(
            StatsSceneChanges::Parts{scenes, persistent.GetEndingEntry(), persistent.GetStatisticsManager()});
    } else if (name == SceneNames::HISTORY) {
        history = std::make_unique<HistorySceneChanges>(scenes);
        history->Start();
        persistent.GetHistory().Start();
    }
}

void HeadlessGame::Frame() {
    loader.Frame(FRAME_SECONDS);
    persistent.Update(FRAME_SECONDS);
    // The shop's goods are looked at again every frame of a visit, so a sale or an exchange at once
    // makes dearer goods buyable (not only after the next press of a shop button).
    if (main) main->screens.Shop().Frame();
    if (main && services.ads) LevelChangeAdCheck();
    if (continueScene) continueScene->Update();
    if (ending) ending->text.FixedUpdate();
}

void HeadlessGame::LevelChangeAdCheck() {
    HeadlessDungeonView& view = main->screens.Dungeon();
    // The ad closed on an earlier frame: the change goes on now, on the game's frame.
    if (levelAdClosed && *levelAdClosed) {
        levelAdClosed.reset();
        view.FinishLevelChange();
        return;
    }
    if (levelAdClosed || !view.IsLevelChangeWaiting()) return;
    levelAdClosed = std::make_shared<bool>(false);
    services.ads->RequestInterstitialAd([closed = levelAdClosed] { *closed = true; });
}

bool HeadlessGame::IsWaitingForAd() const {
    if (levelAdClosed && !*levelAdClosed) return true;
    return continueScene && !continueScene->IsAdClosed();
}

bool HeadlessGame::IsBusy() const {
    if (loader.IsFading()) return true;
    // An ad on screen takes the time of the one who watches it; frames resume once it has closed.
    if (IsWaitingForAd()) return false;
    if (main && services.ads && main->screens.Dungeon().IsLevelChangeWaiting()) return true;
    if (continueScene && !continueScene->HasChangeBegun()) return true;
    return ending && ending->manager.IsTransition();
}

void HeadlessGame::Settle() {
    if (main && main->managers.GetBattleManager().IsPlayerDead() && !main->gameOverResult.IsShown() &&
        main->screens.Battle().GetAnime().GetPhase() == BattleUIAnime::Phase::gameover) {
        main->gameOverResult.SetData();
    }
    int32_t frames = 0;
    do {
        if (++frames > MAX_SETTLE_FRAMES)
            throw std::logic_error("HeadlessGame: the game never settled in scene " + CurrentScene());
        Frame();
    } while (IsBusy());
}

}  // namespace qb
