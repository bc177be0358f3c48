#include "flow/GameScenes.h"

#include "flow/SceneNames.h"

namespace qb {

GameScenes::Ending::Ending(SceneChanger& scenes, PersistentComponents& persistent)
    : manager({scenes, persistent.GetEndingEntry()}),
      text(manager, persistent.GetStatisticsManager().GetData().difficulty) {
    manager.Start();
    text.Start();
}

GameScenes::GameScenes(const Parts& p, MainSceneFactory makeMainScene) : parts(p), makeMain(std::move(makeMainScene)) {}

GameScenes::~GameScenes() { LeaveAll(); }

void GameScenes::LeaveAll() {
    if (!current.empty() && onLeaving) onLeaving(current);
    title.reset();
    setting.reset();
    gameStart.reset();
    main.reset();
    continueScene.reset();
    ending.reset();
    stat.reset();
    history.reset();
    current.clear();
}

void GameScenes::Enter(const std::string& name) {
    LeaveAll();
    // The run-won choice hears of the ending before it starts, so the ending holds its buttons.
    parts.endingRoute.OnSceneLoaded(name);
    PersistentComponents& persistent = parts.persistent;
    SaveLoadManager& save = persistent.GetSaveLoadManager();
    current = name;
    if (name == SceneNames::TITLE) {
        title = std::make_unique<TitleUI>(
            TitleUI::Parts{parts.scenes, save, persistent.GetSoundManager(), persistent.GetTrophyManager()});
        title->Start();
    } else if (name == SceneNames::GAME_SETTING) {
        setting = std::make_unique<SettingUI>(parts.scenes, parts.preferences, parts.log);
        setting->Start();
    } else if (name == SceneNames::GAME_START) {
        gameStart = std::make_unique<GameStartManager>(GameStartManager::Parts{parts.scenes, save});
        gameStart->Start();
    } else if (name == SceneNames::MAIN) {
        ++mainSceneEntries;
        main = makeMain();
    } else if (name == SceneNames::DUMMY) {
        continueScene = std::make_unique<ContinueManager>(ContinueManager::Parts{parts.scenes, save, parts.ads});
        continueScene->Start();
    } else if (name == SceneNames::ENDING) {
        ending = std::make_unique<Ending>(parts.scenes, persistent);
    } else if (name == SceneNames::STAT) {
        stat = std::make_unique<StatsSceneChanges>(
            StatsSceneChanges::Parts{parts.scenes, persistent.GetEndingEntry(), persistent.GetStatisticsManager()});
    } else if (name == SceneNames::HISTORY) {
        history = std::make_unique<HistorySceneChanges>(parts.scenes);
        history->Start();
        persistent.GetHistory().Start();
    }
    if (onEntered) onEntered(name);
}

void GameScenes::Update() {
    if (continueScene) continueScene->Update();
    if (ending) ending->text.FixedUpdate();
}

bool GameScenes::IsBusy() const {
    if (continueScene && !continueScene->HasChangeBegun()) return true;
    return ending && ending->manager.IsTransition();
}

std::vector<std::shared_ptr<ISceneLoad>> GameScenes::HeldLoads() const {
    std::vector<std::shared_ptr<ISceneLoad>> held;
    const auto keep = [&](const std::shared_ptr<ISceneLoad>& load) {
        if (load && !load->IsDone() && !load->Failed()) held.push_back(load);
    };
    if (history) keep(history->HeldTitle());
    if (gameStart) keep(gameStart->HeldMainScene());
    if (continueScene) keep(continueScene->HeldMainScene());
    return held;
}

}  // namespace qb
