#pragma once

#include <cstdint>

#include "rules/Defs.h"

namespace qb {

// The sound-effect side of the sound component. The list of effects lives here so that rule code can
// name them; the clip container takes it over as its own SE.
class ISoundEffectComponent {
public:
    enum class SE : int32_t {
        none = 0,
        attack_sword = 1,
        select = 2,
        long_push = 3,
        purchase = 4,
        heal = 5,
        buff = 6,
        debuff = 7,
        fire = 8,
        ice = 9,
        thunder = 10,
        stage_change = 11,
        footsteps = 12,
        blow = 13,
        dodge = 14,
        poison = 15,
        defeat = 16,
        fanfare = 17,
    };

    virtual ~ISoundEffectComponent() = default;
    virtual void PlaySE(SE se) = 0;
    // The effect of a battle motion.
    virtual void PlaySE(Defs::BATTLE_MOTION motion) = 0;
};

}  // namespace qb
