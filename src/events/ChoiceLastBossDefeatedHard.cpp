#include "events/ChoiceLastBossDefeatedHard.h"

#include <memory>

namespace qb {

using ID = StringGetter::StringID;

ChoiceLastBossDefeatedHard::ChoiceLastBossDefeatedHard(const EventContext& eventContext)
    : ChoiceBase(eventContext, ID::ChoiceWin) {}

std::string ChoiceLastBossDefeatedHard::GetDesc() const { return Text(ID::Empty); }

// The handler is unregistered on the ending whatever the difficulty: left behind, it would start the
// normal transition a second time when a later normal run is won.
void ChoiceLastBossDefeatedHard::OnSceneLoaded(IEndingRoute& route, IEndingRoute::HandlerId id,
                                               const std::string& sceneName) {
    if (sceneName != ENDING_SCENE) return;
    route.RemoveSceneLoadedHandler(id);
    if (route.GetStatisticsDifficulty() == Defs::DIFFICULTY_TYPE::normal) route.StartTransitionNormal(sceneName);
}

bool ChoiceLastBossDefeatedHard::Execute(Player&) {
    IEndingRoute& route = context.ending;
    // The handler learns its own id once registration has returned it.
    auto id = std::make_shared<IEndingRoute::HandlerId>(0);
    *id = route.AddSceneLoadedHandler(
        [&route, id](const std::string& sceneName) { OnSceneLoaded(route, *id, sceneName); });
    route.LoadSceneBehindFade(ENDING_SCENE, FADE_SECONDS);
    return true;
}

}  // namespace qb
