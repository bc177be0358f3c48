#pragma once

#include <string>

#include "events/ChoiceBase.h"
#include "events/IEndingRoute.h"

namespace qb {

// The run is won: the scene "ending" is loaded behind a fade of one second. On normal difficulty the
// ending plays its normal transition once it has loaded.
class ChoiceLastBossDefeatedHard final : public ChoiceBase {
public:
    static constexpr const char* ENDING_SCENE = "ending";
    static constexpr float FADE_SECONDS = 1.0f;

    explicit ChoiceLastBossDefeatedHard(const EventContext& eventContext);
    std::string GetDesc() const override;
    bool Execute(Player& player) override;

    // What happens when a scene has loaded: on the ending the handler unregisters itself, and on normal
    // difficulty starts the normal transition. It reaches only the route, which outlives this scene.
    static void OnSceneLoaded(IEndingRoute& route, IEndingRoute::HandlerId id, const std::string& sceneName);
};

}  // namespace qb
