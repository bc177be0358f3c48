#pragma once

#include <cstdint>

#include "rules/Defs.h"

namespace qb {

// What the game state machine asks about the run's adventurer (through PlayerManager, so the answers
// follow whichever Player it holds now, also after a load replaced it).
class IPlayerComponent {
public:
    virtual ~IPlayerComponent() = default;
    // Skill slot button_num holds a valid skill with uses left, and the player can act and is not silenced.
    virtual bool canActivateSkill(int32_t button_num) const = 0;
    // Item slot button_num holds a valid item.
    virtual bool canActivateItem(int32_t button_num) const = 0;
    // The item in slot button_num is valid and its catalogue entry allows use outside battle.
    virtual bool GetCanActivateInMove(int32_t button_num) const = 0;

    virtual int32_t GetHP() const = 0;
    virtual Defs::DIFFICULTY_TYPE GetDifficulty() const = 0;
    virtual Defs::JOB_TYPE GetJob() const = 0;
    virtual int32_t GetManiacLevel() const = 0;
    // One of the item slots holds a valid item with this identifier.
    virtual bool HasValidItem(int32_t itemId) const = 0;
    // Any equipment slot holds a valid equipment.
    virtual bool HasValidEquip() const = 0;
};

}  // namespace qb
