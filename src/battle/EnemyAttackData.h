#pragma once

#include <cstdint>
#include <memory>

#include "rules/AttackParameter.h"

namespace qb {

// One attack slot of one enemy: the attack, its draw weight and its cool-down. A slot made from the
// catalogue refers to the shared record; a slot read back from a run file holds the attack as stored.
struct EnemyAttackData {
    // Refers to the catalogue record, which outlives every enemy.
    EnemyAttackData(const AttackParameter& attack, int32_t freq, int32_t coolDown)
        : attackParameter(std::shared_ptr<const AttackParameter>(std::shared_ptr<void>(), &attack)),
          frequency(freq),
          coolDownMax(coolDown) {}
    // Holds its own copy of the attack.
    EnemyAttackData(std::shared_ptr<const AttackParameter> attack, int32_t freq, int32_t coolDown)
        : attackParameter(std::move(attack)), frequency(freq), coolDownMax(coolDown) {}

    const AttackParameter& GetAttack() const { return *attackParameter; }

    std::shared_ptr<const AttackParameter> attackParameter;
    int32_t frequency;       // 0: never drawn
    int32_t coolDownMax;     // draws the slot sits out after it was used
    int32_t coolDownRemain = 0;
};

}  // namespace qb
