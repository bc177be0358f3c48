/*
 * Holds the scene changes as one constant table and looks rows up by trigger. Callers get a view
 * of the table or a reference to a row, never a copy; the table is static, so both stay valid for
 * the whole program. Changing a destination or a fade speed means editing a row here, with no
 * other code in this lookup involved.
 */
#include "flow/SceneChange.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "flow/SceneNames.h"
#include "rules/NotImplementedError.h"

namespace qb {

namespace {

using S = SceneNames;
using T = SceneTrigger;

// The run's scenes and their changes. The slow changes (1.5 from the title, 1 into and out of the
// ending) belong to moments the player should feel; every other change takes a third of a second.
constexpr SceneChange SCENE_CHANGES[] = {
    {T::privacyAccepted, S::START_UP, S::TITLE, SceneChange::IMMEDIATE, "privacy notice accepted"},
    {T::titleStart, S::TITLE, S::GAME_SETTING, 1.5f, "start"},
    {T::titleLoad, S::TITLE, S::MAIN, 3.0f, "load"},
    {T::titleHistory, S::TITLE, S::HISTORY, 3.0f, "history"},
    {T::settingDecide, S::GAME_SETTING, S::GAME_START, 3.0f, "decide"},
    {T::settingCancel, S::GAME_SETTING, S::TITLE, 3.0f, "cancel"},
    {T::gameStartStart, S::GAME_START, S::MAIN, 3.0f, "start"},
    {T::menuTitle, S::MAIN, S::TITLE, 3.0f, "menu: title"},
    {T::menuContinue, S::MAIN, S::DUMMY, 3.0f, "menu: continue"},
    {T::menuGiveUp, S::MAIN, S::MAIN, 3.0f, "menu: give up"},
    {T::gameOverTitle, S::MAIN, S::TITLE, 3.0f, "game over: title"},
    {T::gameOverContinue, S::MAIN, S::DUMMY, 3.0f, "game over: continue"},
    {T::gameOverRetry, S::MAIN, S::MAIN, 3.0f, "game over: retry"},
    {T::continueAdClosed, S::DUMMY, S::MAIN, 3.0f, "interstitial closed"},
    {T::runWon, S::MAIN, S::ENDING, 1.0f, "run won"},
    {T::endingReturn, S::ENDING, S::TITLE, 1.0f, "return"},
    {T::endingStats, S::ENDING, S::STAT, 3.0f, "statistics"},
    {T::statReturn, S::STAT, S::ENDING, 3.0f, "return"},
    {T::historyBack, S::HISTORY, S::TITLE, 3.0f, "back"},
    {T::historyEntryReturn, S::HISTORY, S::ENDING, 3.0f, "an entry's return"},
};

}  // namespace

std::span<const SceneChange> SceneChanges() { return SCENE_CHANGES; }

// The search runs from the top and stops at the first match, so a second row for the same trigger
// would never be reached. For example, menuContinue yields the row from MAIN to DUMMY at rate 3.0,
// which means full cover after 1 / 3.0, about 0.33 seconds.
const SceneChange& FindSceneChange(SceneTrigger trigger) {
    const auto it = std::ranges::find(SCENE_CHANGES, trigger, &SceneChange::trigger);
    // An enumerator added without a row still compiles; the gap shows only here, when that trigger
    // is first used.
    if (it == std::end(SCENE_CHANGES)) {
        throw NotImplementedError("FindSceneChange: no change of scene for trigger " +
                                  std::to_string(static_cast<int32_t>(trigger)));
    }
    return *it;
}

}  // namespace qb
