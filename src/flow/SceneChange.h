#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qb {

// What starts a change of scene: one per button or moment that leaves a scene.
enum class SceneTrigger : int32_t {
    privacyAccepted = 0,
    titleStart = 1,
    titleLoad = 2,
    titleHistory = 3,
    settingDecide = 4,
    settingCancel = 5,
    gameStartStart = 6,
    menuTitle = 7,
    menuContinue = 8,
    menuGiveUp = 9,
    gameOverTitle = 10,
    gameOverContinue = 11,
    gameOverRetry = 12,
    continueAdClosed = 13,
    runWon = 14,
    endingReturn = 15,
    endingStats = 16,
    statReturn = 17,
    historyBack = 18,
    historyEntryReturn = 19,
};

// One change of scene: from where, to where, and how fast the cover fades in (opacity per second; full
// cover after 1 / rate seconds). A rate of IMMEDIATE changes at the next frame with no cover.
struct SceneChange {
    static constexpr float IMMEDIATE = 0.0f;

    SceneTrigger trigger;
    std::string_view from;
    std::string_view to;
    float rate;
    std::string_view what;  // for the log
};

// Every change of scene of the game, one row per trigger.
std::span<const SceneChange> SceneChanges();
// The row of a trigger; a trigger without a row is a not-implemented error.
const SceneChange& FindSceneChange(SceneTrigger trigger);

}  // namespace qb
