#pragma once

#include <cstdint>

#include "rules/Defs.h"

namespace qb {

class DamageForeseeData;

// What the step sequencer needs to know of an action in order to show it: how it turned out, its
// motion, and whether it hit with strength but was stopped by defence (shown as blocked).
struct ShownAction {
    enum class Outcome : int32_t { Succeeded = 0, Missed = 1, CannotAct = 2 };

    Outcome outcome = Outcome::CannotAct;
    Defs::BATTLE_MOTION motion = Defs::BATTLE_MOTION::none;
    bool blocked = false;

    // What is shown of a damage preview: blocked when it hit with strength and did no damage.
    static ShownAction From(const DamageForeseeData& preview);
};

}  // namespace qb
