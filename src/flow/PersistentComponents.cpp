/*
 * Wires the long-lived components together and advances two of them every frame. Members are built
 * in the header's declaration order, whatever order the initializer list has, so each must stay
 * declared after those its constructor receives.
 */
#include "flow/PersistentComponents.h"

#include <utility>

namespace qb {

PersistentComponents::PersistentComponents(const Services& services, AchievementIdentifiers achievementIdentifiers)
    : history(services.files, services.clock, services.log, writeFailureNotice),
      trophyManager(services.preferences, services.gameServices, std::move(achievementIdentifiers), services.log),
      statisticsManager(trophyManager, history, services.log),
      saveLoadManager(services.files, statisticsManager, services.log, writeFailureNotice),
      soundManager(services.soundManager) {
    trophyManager.Start();
}

void PersistentComponents::Update(float deltaSeconds) {
    statisticsManager.Update(deltaSeconds);
    saveLoadManager.Update();
}

}  // namespace qb
