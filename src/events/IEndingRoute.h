#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "rules/Defs.h"

namespace qb {

// How a won run leaves the main scene for the ending: the platform's notice of loaded scenes, its
// background load behind a fade, the ending scene's own manager, and the difficulty the run
// statistics recorded. It outlives the main scene, since the notice comes after the change.
class IEndingRoute {
public:
    using HandlerId = int32_t;
    using SceneLoadedHandler = std::function<void(const std::string& sceneName)>;

    virtual ~IEndingRoute() = default;
    virtual HandlerId AddSceneLoadedHandler(SceneLoadedHandler handler) = 0;
    virtual void RemoveSceneLoadedHandler(HandlerId id) = 0;
    // Loads the scene in the background with its activation held, fades to black over fadeSeconds,
    // then activates it.
    virtual void LoadSceneBehindFade(const std::string& sceneName, float fadeSeconds) = 0;
    // Finds, among the root objects of the loaded scene, the one that carries the EndingManager and
    // calls its StartTransitionNormal.
    virtual void StartTransitionNormal(const std::string& sceneName) = 0;
    // StatisticsManager::GetStatisticsData().difficulty.
    virtual Defs::DIFFICULTY_TYPE GetStatisticsDifficulty() const = 0;
};

}  // namespace qb
