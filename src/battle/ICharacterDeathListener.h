#pragma once

#include "rules/Defs.h"

namespace qb {

class Character;

// Told when a combatant reaches 0 HP and nothing saved it (no immortal effect, no unspent phoenix),
// with the cause of the last HP change. The battle controller answers it.
class ICharacterDeathListener {
public:
    virtual ~ICharacterDeathListener() = default;
    virtual void OnDead(Character& character, Defs::DAMAGE_TYPE damageType) = 0;
};

}  // namespace qb
