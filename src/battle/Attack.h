#pragma once

#include <cstdint>
#include <vector>

#include "rules/Defs.h"
#include "rules/EffectParameter.h"

namespace qb {

// One action in battle: its raw strength, element tags, the effects it tries on the defender and puts
// on the actor, and the animation it plays. Built afresh for every preview and item use.
struct Attack {
    Attack(int32_t str, std::vector<Defs::ELEMENTS> elems, std::vector<EffectParameter> effectsToOpponent,
           std::vector<EffectParameter> effectsToSelf, Defs::BATTLE_MOTION _battleMotion, bool _isDamageSkill)
        : strength(str),
          isDamageSkill(_isDamageSkill),
          elements(std::move(elems)),
          additionalEffectToOpponent(std::move(effectsToOpponent)),
          additionalEffectToSelf(std::move(effectsToSelf)),
          battleMotion(_battleMotion) {}

    bool HasElement(Defs::ELEMENTS element) const;

    int32_t strength;
    bool isDamageSkill;
    std::vector<Defs::ELEMENTS> elements;
    std::vector<EffectParameter> additionalEffectToOpponent;
    std::vector<EffectParameter> additionalEffectToSelf;
    Defs::BATTLE_MOTION battleMotion;
};

inline bool Attack::HasElement(Defs::ELEMENTS element) const {
    for (const auto e : elements)
        if (e == element) return true;
    return false;
}

}  // namespace qb
