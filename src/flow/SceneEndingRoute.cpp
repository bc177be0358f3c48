#include "flow/SceneEndingRoute.h"

#include <vector>

#include "flow/SceneNames.h"
#include "rules/NotImplementedError.h"

namespace qb {

IEndingRoute::HandlerId SceneEndingRoute::AddSceneLoadedHandler(SceneLoadedHandler handler) {
    const HandlerId id = nextId++;
    handlers.emplace(id, std::move(handler));
    return id;
}

void SceneEndingRoute::RemoveSceneLoadedHandler(HandlerId id) { handlers.erase(id); }

void SceneEndingRoute::LoadSceneBehindFade(const std::string& sceneName, float) {
    // The rate of the change is the run-won row's; the event's own fade length is the same change.
    if (sceneName != SceneNames::ENDING)
        throw NotImplementedError("SceneEndingRoute: the run-won route leads only to the ending, not to " + sceneName);
    scenes.Change(SceneTrigger::runWon);
}

void SceneEndingRoute::StartTransitionNormal(const std::string&) {
    if (transitionNormal) transitionNormal();
}

void SceneEndingRoute::NotifySceneLoaded(const std::string& sceneName) {
    // A handler may remove itself (or others) while it runs, so the ids are taken first.
    std::vector<HandlerId> ids;
    for (const auto& [id, handler] : handlers) ids.push_back(id);
    for (const HandlerId id : ids) {
        const auto it = handlers.find(id);
        if (it == handlers.end()) continue;
        const SceneLoadedHandler handler = it->second;
        handler(sceneName);
    }
}

}  // namespace qb
