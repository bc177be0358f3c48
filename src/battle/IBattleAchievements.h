#pragma once

#include <cstdint>

#include "flow/IAchievementComponent.h"

namespace qb {

// The achievement component as the battle reports to it: the one entry of reports, and the reset of
// the clear streak at a death.
class IBattleAchievements {
public:
    using Achievements = IAchievementComponent::Achievements;

    virtual ~IBattleAchievements() = default;
    virtual void ProceedAchievement(Achievements id, int32_t val) = 0;
    virtual void ResetClearTimesInternal(Achievements id) = 0;
};

}  // namespace qb
