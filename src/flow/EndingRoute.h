#pragma once

#include <string>
#include <utility>
#include <vector>

#include "events/IEndingRoute.h"
#include "flow/EndingEntry.h"
#include "flow/SceneChanger.h"
#include "host/services/ILog.h"
#include "persistence/StatisticsManager.h"

namespace qb {

// The way out of the main scene after a won run, as the run-won event's choice takes it: the ending
// loads behind the cover at the run-won change's rate, and the handlers of the choice hear when it
// has become the current scene, before it starts, so that after a normal run the ending starts with
// its buttons held for the closing text. Made once with the persistent components: it outlives the
// main scene, whose choice asked for it.
class EndingRoute final : public IEndingRoute {
public:
    struct Parts {
        SceneChanger& scenes;
        EndingEntry& entry;
        const StatisticsManager& statisticsManager;
        ILog& log;
    };

    explicit EndingRoute(const Parts& collaborators) : parts(collaborators) {}

    HandlerId AddSceneLoadedHandler(SceneLoadedHandler handler) override;
    void RemoveSceneLoadedHandler(HandlerId id) override;
    // Only the ending is reached this way; another scene is a std::invalid_argument. The table's rate
    // decides the cover; a different length asked for is logged. Once the change has begun, further
    // requests do nothing until the next scene has loaded (the choice pressed twice).
    void LoadSceneBehindFade(const std::string& sceneName, float fadeSeconds) override;
    // Tells the ending that is starting to hold its buttons for the closing text.
    void StartTransitionNormal(const std::string& sceneName) override;
    Defs::DIFFICULTY_TYPE GetStatisticsDifficulty() const override;

    // The host's notice that a scene has become the current one, before the scene starts. Every
    // handler registered at that moment hears it, also one that removes itself on hearing it.
    void OnSceneLoaded(const std::string& sceneName);

    size_t HandlerCount() const { return handlers.size(); }
    bool IsOperated() const { return isOperated; }

private:
    Parts parts;
    std::vector<std::pair<HandlerId, SceneLoadedHandler>> handlers;
    HandlerId nextId = 1;
    bool isOperated = false;
};

}  // namespace qb
