/*
 * Keeps the rule objects of one scene at a time and swaps them when the scene changes. Enter finds
 * the name in ENTRIES, drops the old rules with LeaveAll, tells the ending route, then runs the
 * matching Enter function and finally onEntered. Each scene has its own pointer, null while
 * another scene is current; Update, IsBusy and HeldLoads test those pointers instead of the name.
 */
#include "flow/GameScenes.h"

#include "flow/SceneNames.h"

#include <algorithm>
#include <iterator>

namespace qb {

// The text takes the manager, so the manager must be declared first in the struct: members are
// built in declaration order.
GameScenes::Ending::Ending(SceneChanger& scenes, PersistentComponents& persistent)
    : manager({scenes, persistent.GetEndingEntry()}),
      text(manager, persistent.GetStatisticsManager().GetData().difficulty) {
    manager.Start();
    text.Start();
}

GameScenes::GameScenes(const Parts& p, MainSceneFactory makeMainScene) : parts(p), makeMain(std::move(makeMainScene)) {}

// Destruction counts as leaving: onLeaving still runs for a current scene, so whatever it captured
// must be alive then.
GameScenes::~GameScenes() { LeaveAll(); }

void GameScenes::LeaveAll() {
    // Called while the rules still exist, so screens can detach from them. Once current is empty,
    // a repeated LeaveAll does not call it again.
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

// The order here is also the order Names returns. START_UP has an empty function, so it is known
// yet makes no rules.
const GameScenes::Entry GameScenes::ENTRIES[] = {
    {SceneNames::START_UP, &GameScenes::EnterStartUp},   {SceneNames::TITLE, &GameScenes::EnterTitle},
    {SceneNames::GAME_SETTING, &GameScenes::EnterSetting}, {SceneNames::GAME_START, &GameScenes::EnterGameStart},
    {SceneNames::MAIN, &GameScenes::EnterMain},           {SceneNames::DUMMY, &GameScenes::EnterContinue},
    {SceneNames::ENDING, &GameScenes::EnterEnding},       {SceneNames::STAT, &GameScenes::EnterStat},
    {SceneNames::HISTORY, &GameScenes::EnterHistory},
};

const std::vector<std::string>& GameScenes::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Entry& e : ENTRIES) all.emplace_back(e.name);
        return all;
    }();
    return names;
}

bool GameScenes::Knows(std::string_view name) {
    return std::ranges::any_of(ENTRIES, [name](const Entry& e) { return e.name == name; });
}

void GameScenes::Enter(const std::string& name) {
    const auto entry = std::ranges::find_if(ENTRIES, [&name](const Entry& e) { return e.name == name; });
    LeaveAll();
    // The run-won choice hears of the ending before it starts, so the ending holds its buttons.
    parts.endingRoute.OnSceneLoaded(name);
    // Set before the rules are made, so the main scene's factory already sees the new name in
    // Current. An unknown name becomes current as well, and onEntered still runs for it.
    current = name;
    if (entry != std::end(ENTRIES)) (this->*(entry->enter))();
    if (onEntered) onEntered(name);
}

void GameScenes::EnterTitle() {
    PersistentComponents& persistent = parts.persistent;
    title = std::make_unique<TitleUI>(TitleUI::Parts{parts.scenes, persistent.GetSaveLoadManager(), persistent.GetSoundManager(),
                                                     persistent.GetTrophyManager()});
    title->Start();
}

void GameScenes::EnterSetting() {
    setting = std::make_unique<SettingUI>(parts.scenes, parts.preferences, parts.log);
    setting->Start();
}

void GameScenes::EnterGameStart() {
    gameStart = std::make_unique<GameStartManager>(GameStartManager::Parts{parts.scenes, parts.persistent.GetSaveLoadManager()});
    gameStart->Start();
}

void GameScenes::EnterMain() {
    // Counted before the factory runs, so during the first entry MainSceneEntries already answers
    // 1.
    ++mainSceneEntries;
    main = makeMain();
}

void GameScenes::EnterContinue() {
    continueScene = std::make_unique<ContinueManager>(ContinueManager::Parts{parts.scenes, parts.persistent.GetSaveLoadManager(), parts.ads});
    continueScene->Start();
}

// Needs no Start here, since the constructor of Ending starts both of its parts.
void GameScenes::EnterEnding() { ending = std::make_unique<Ending>(parts.scenes, parts.persistent); }

void GameScenes::EnterStat() {
    stat = std::make_unique<StatsSceneChanges>(
        StatsSceneChanges::Parts{parts.scenes, parts.persistent.GetEndingEntry(), parts.persistent.GetStatisticsManager()});
}

void GameScenes::EnterHistory() {
    history = std::make_unique<HistorySceneChanges>(parts.scenes);
    history->Start();
    parts.persistent.GetHistory().Start();
}

void GameScenes::Update() {
    if (continueScene) continueScene->Update();
    if (ending) ending->text.FixedUpdate();
}

bool GameScenes::IsBusy() const {
    // The continue scene stays busy from its creation until its change has begun; the ending is
    // busy only during its transition.
    if (continueScene && !continueScene->HasChangeBegun()) return true;
    return ending && ending->manager.IsTransition();
}

std::vector<std::shared_ptr<ISceneLoad>> GameScenes::HeldLoads() const {
    std::vector<std::shared_ptr<ISceneLoad>> held;
    // Skips loads that are absent, finished or failed, so the caller gets only those still
    // pending.
    const auto keep = [&](const std::shared_ptr<ISceneLoad>& load) {
        if (load && !load->IsDone() && !load->Failed()) held.push_back(load);
    };
    if (history) keep(history->HeldTitle());
    if (gameStart) keep(gameStart->HeldMainScene());
    if (continueScene) keep(continueScene->HeldMainScene());
    return held;
}

}  // namespace qb
