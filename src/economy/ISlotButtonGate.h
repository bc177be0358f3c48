#pragma once

#include <cstdint>

namespace qb {

// Whether the item and skill buttons may be used now, from the phase, the running modal animations
// and the player (the game state machine answers).
class ISlotButtonGate {
public:
    virtual ~ISlotButtonGate() = default;
    virtual bool isAllowItemButton(int32_t button_num) const = 0;
    virtual bool isAllowSkillButton(int32_t button_num) const = 0;
};

}  // namespace qb
