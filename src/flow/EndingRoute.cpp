#include "flow/EndingRoute.h"

#include <cmath>
#include <stdexcept>

#include "flow/SceneNames.h"

namespace qb {

IEndingRoute::HandlerId EndingRoute::AddSceneLoadedHandler(SceneLoadedHandler handler) {
    const HandlerId id = nextId++;
    handlers.emplace_back(id, std::move(handler));
    return id;
}

void EndingRoute::RemoveSceneLoadedHandler(HandlerId id) {
    std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
}

void EndingRoute::LoadSceneBehindFade(const std::string& sceneName, float fadeSeconds) {
    if (sceneName != SceneNames::ENDING) {
        throw std::invalid_argument("EndingRoute: only the ending is reached this way, not \"" + sceneName + "\"");
    }
    const float rate = FindSceneChange(SceneTrigger::runWon).rate;
    if (std::abs(fadeSeconds * rate - 1.0f) > 0.001f) {
        parts.log.Warning("[EndingRoute] a cover of " + std::to_string(fadeSeconds) +
                          " s was asked for; the ending's change takes " + std::to_string(1.0f / rate) + " s");
    }
    if (!parts.scenes.TryBeginOperation(isOperated)) return;
    parts.scenes.Change(SceneTrigger::runWon);
}

void EndingRoute::StartTransitionNormal(const std::string& sceneName) {
    if (sceneName != SceneNames::ENDING) return;
    parts.entry.ReserveTransitionNormal();
}

Defs::DIFFICULTY_TYPE EndingRoute::GetStatisticsDifficulty() const {
    return parts.statisticsManager.GetStatisticsData().difficulty;
}

void EndingRoute::OnSceneLoaded(const std::string& sceneName) {
    // The main scene that asked is gone with any change, so the next run's choice may ask again.
    isOperated = false;
    // A copy is called, since a handler may remove itself (or another) while it runs.
    const auto listening = handlers;
    for (const auto& [id, handler] : listening) {
        if (handler) handler(sceneName);
    }
}

}  // namespace qb
