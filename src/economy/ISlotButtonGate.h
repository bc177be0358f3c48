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

// No phase allows a button: for the slot groups outside the main scene's state machine (an event
// tried on its own), where only a mode makes a button usable.
class ClosedSlotButtonGate final : public ISlotButtonGate {
public:
    bool isAllowItemButton(int32_t) const override { return false; }
    bool isAllowSkillButton(int32_t) const override { return false; }
};

}  // namespace qb
