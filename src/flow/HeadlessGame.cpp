#include "flow/HeadlessGame.h"

#include <stdexcept>
#include <utility>

#include "flow/SceneNames.h"
#include "player/Player.h"

namespace qb {

namespace {

// A change of scene takes well under a hundred frames; a settle that goes on far longer has lost its
// way, and says so rather than running for ever.
constexpr int32_t MAX_SETTLE_FRAMES = 20000;

}  // namespace

HeadlessGame::MainScene::MainScene(const MainSceneRules::Services& s, HeadlessMainSceneScreens::Sound sound,
                                   const ShownScreensFactory& shownScreens)
    : MainSceneRules(s,
                     [sound = std::move(sound), shownScreens](const MainSceneManagers::ScreenContext& context)
                         -> std::unique_ptr<IMainSceneScreens> {
                         auto headless = std::make_unique<HeadlessMainSceneScreens>(context, sound);
                         if (!shownScreens) return headless;
                         return shownScreens(std::move(headless));
                     }),
      screens(ShownMainSceneScreens::RecordedOf(managers.GetScreens())) {}

HeadlessGame::HeadlessGame(const Services& s)
    : services(s),
      language(GameEnvironment(s.preferences, s.device)),
      gameOverText(s.gameOverTable, language),
      persistent({s.preferences, s.files, s.clock, s.log,
                  s.gameServices ? *s.gameServices : static_cast<IGameServicesClient&>(gameServices),
                  s.music ? *s.music : sound},
                 s.achievementIds ? *s.achievementIds : AchievementIdentifiers()),
      scenes(loader, s.log),
      endingRoute({scenes, persistent.GetEndingEntry(), persistent.GetStatisticsManager(), s.log}),
      registry({scenes, persistent, endingRoute, s.preferences, s.log,
                s.ads ? *s.ads : static_cast<IInterstitialAdComponent&>(ads)},
               [this] { return MakeMainScene(); }) {
    loader.onActivated = [this](const std::string& name) {
        levelAdClosed.reset();
        registry.Enter(name);
    };
}

HeadlessGame::~HeadlessGame() {
    loader.onActivated = nullptr;
    registry.LeaveAll();
}

std::unique_ptr<ISceneRules> HeadlessGame::MakeMainScene() {
    const MainSceneManagers::Services managerServices{services.catalogues, services.texts, services.preferences,
                                                      services.device,     services.random, services.log,
                                                      persistent,          endingRoute,    services.soundEffects,
                                                      services.runSaves};
    const GameEnvironment options(services.preferences, services.device);
    HeadlessMainSceneScreens::Sound screenSound{
        services.soundEffects, services.music,
        [options] { return options.GetValue(GameEnvironment::EnvID::enableCameraMove) != 0; }};
    auto main = std::make_unique<MainScene>(
        MainSceneRules::Services{managerServices, scenes, gameOverText, persistent.GetHistory(),
                                 services.menuClosesTips},
        std::move(screenSound), services.shownScreens);
    // With advertisements, a change of level waits for its ad as the fade does.
    if (services.ads) main->screens.Dungeon().holdLevelChange = true;
    main->Start();
    return main;
}

void HeadlessGame::Boot() {
    scenes.Change(SceneTrigger::privacyAccepted);
    Settle();
}

void HeadlessGame::JumpTo(const std::string& sceneName) {
    // A held load left behind would keep every later load waiting behind it for good.
    for (const auto& load : registry.HeldLoads()) loader.GiveUp(load);
    loader.LoadSceneImmediate(sceneName);
    Settle();
}

std::optional<std::string> HeadlessGame::StartNewRun(Defs::JOB_TYPE job, Defs::DIFFICULTY_TYPE difficulty,
                                                     int32_t maniacLevel) {
    if (difficulty == Defs::DIFFICULTY_TYPE::maniac && (maniacLevel < 1 || maniacLevel > Defs::MANIAC_LEVEL_MAX))
        return "maniacLevel must be 1 to " + std::to_string(Defs::MANIAC_LEVEL_MAX) + " on maniac";
    // What the settings scene leaves in the preferences, then the start screen's start button.
    IPreferenceStore& preferences = services.preferences;
    preferences.SetInt(Player::KEY_SETTING_JOB, static_cast<int32_t>(job));
    preferences.SetInt(Player::KEY_SETTING_DIFFICULTY, static_cast<int32_t>(difficulty));
    if (difficulty == Defs::DIFFICULTY_TYPE::maniac) preferences.SetInt(Player::KEY_SETTING_MANIAC_LEVEL, maniacLevel);
    JumpTo(std::string(SceneNames::GAME_START));
    GameStartManager* start = GameStart();
    if (!start || !start->OnPushStart()) return "the start screen refused to start the run";
    Settle();
    return std::nullopt;
}

std::optional<std::string> HeadlessGame::LoadRun() {
    // Refused before anything changes: a session without a save stays where it is.
    SaveLoadManager& save = persistent.GetSaveLoadManager();
    if (!save.HasSaveData(ISaveLoadComponent::SaveDataType::autoSave)) return "there is no automatic save to load";
    JumpTo(std::string(SceneNames::TITLE));
    TitleUI* title = Title();
    if (!title || !title->IsLoadButtonShown()) return "there is no automatic save to load";
    if (!title->OnGameLoad()) return "the title refused to load";
    Settle();
    if (const std::string& problem = save.LastLoadProblem(); !problem.empty())
        return "the automatic save could not be loaded: " + problem;
    return std::nullopt;
}

std::optional<std::string> HeadlessGame::ContinueRun() {
    SaveLoadManager& save = persistent.GetSaveLoadManager();
    if (!save.HasSaveData(ISaveLoadComponent::SaveDataType::forContinue)) return "there is no continue file";
    JumpTo(std::string(SceneNames::DUMMY));
    Settle();
    if (const std::string& problem = save.LastLoadProblem(); !problem.empty())
        return "the continue file could not be loaded: " + problem;
    return std::nullopt;
}

void HeadlessGame::Frame() {
    loader.Frame(FRAME_SECONDS);
    persistent.Update(FRAME_SECONDS);
    // The shop's goods are looked at again every frame of a visit, so a sale or an exchange at once
    // makes dearer goods buyable (not only after the next press of a shop button).
    if (MainScene* main = Main()) main->screens.Shop().Frame();
    if (Main() && services.ads) LevelChangeAdCheck();
    registry.Update();
}

void HeadlessGame::LevelChangeAdCheck() {
    // Screens that show the change ask for its ad themselves, once their fade is black.
    if (Main()->screens.Dungeon().IsShownByScreens()) return;
    HeadlessDungeonView& view = Main()->screens.Dungeon();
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
    const ContinueManager* continueScene = registry.Continue();
    return continueScene && !continueScene->IsAdClosed();
}

bool HeadlessGame::IsBusy() const {
    if (loader.IsFading()) return true;
    // An ad on screen takes the time of the one who watches it; frames resume once it has closed.
    if (IsWaitingForAd()) return false;
    const MainScene* main = Main();
    if (main && services.ads && !main->screens.Dungeon().IsShownByScreens() && main->screens.Dungeon().IsLevelChangeWaiting())
        return true;
    return registry.IsBusy();
}

void HeadlessGame::Settle() {
    // The defeat's result step has been played: the game-over screen comes up.
    if (MainScene* main = Main(); main && main->screens.Battle().GetAnime().GetPhase() == BattleUIAnime::Phase::gameover)
        main->ShowGameOverIfDue();
    int32_t frames = 0;
    do {
        if (++frames > MAX_SETTLE_FRAMES)
            throw std::logic_error("HeadlessGame: the game never settled in scene " + CurrentScene());
        Frame();
    } while (IsBusy());
}

}  // namespace qb
