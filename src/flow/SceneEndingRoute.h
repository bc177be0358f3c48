#pragma once

#include <functional>
#include <map>
#include <string>

#include "events/IEndingRoute.h"
#include "flow/SceneChanger.h"
#include "persistence/StatisticsManager.h"

namespace qb {

// How the run-won event leaves the main scene for the ending, through the scene changer: the change of
// the run-won row, the scenes' loaded notices handed to the registered handlers, and the ending's
// normal transition passed to whoever shows the ending. Lives as long as the scene changer, since the
// notice comes after the main scene is gone.
class SceneEndingRoute final : public IEndingRoute {
public:
    SceneEndingRoute(SceneChanger& sceneChanger, const StatisticsManager& statisticsManager)
        : scenes(sceneChanger), statistics(statisticsManager) {}

    HandlerId AddSceneLoadedHandler(SceneLoadedHandler handler) override;
    void RemoveSceneLoadedHandler(HandlerId id) override;
    // Only the ending is reached this way; any other scene is a not-implemented error.
    void LoadSceneBehindFade(const std::string& sceneName, float fadeSeconds) override;
    void StartTransitionNormal(const std::string& sceneName) override;
    Defs::DIFFICULTY_TYPE GetStatisticsDifficulty() const override { return statistics.GetData().difficulty; }

    // The host's notice that a scene has become the current one.
    void NotifySceneLoaded(const std::string& sceneName);
    // What StartTransitionNormal calls: the ending's manager, once it is there.
    void SetTransitionNormal(std::function<void()> action) { transitionNormal = std::move(action); }

    size_t HandlerCount() const { return handlers.size(); }

private:
    SceneChanger& scenes;
    const StatisticsManager& statistics;
    std::map<HandlerId, SceneLoadedHandler> handlers;
    HandlerId nextId = 1;
    std::function<void()> transitionNormal;
};

}  // namespace qb
