#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/Effect.h"
#include "battle/StackContainer.h"

namespace qb {

// A character's active effects, in the order they were added, and its stack counters.
class CharacterEffect {
public:
    // The storing rule: blocked kinds are dropped, stack effects change the stacks, buffs and debuffs
    // accumulate, and of two statuses of one type the longer-lasting stays. Returns the stored effect,
    // or nullptr when nothing was stored.
    Effect* AddSkillEffect(const Effect& effect);
    // Empties the effects; the stacks stay.
    void ClearSkillEffects() { Effects.clear(); }

    std::vector<Effect>& GetEffects() { return Effects; }
    const std::vector<Effect>& GetEffects() const { return Effects; }
    void SetEffects(std::vector<Effect> effects) { Effects = std::move(effects); }

    StackContainer Stacks;

    // The stored form: members "Effects" and "Stacks".
    nlohmann::json ToJson() const;
    static CharacterEffect FromJson(const nlohmann::json& j);

private:
    bool Has(Defs::EFFECTS type) const;
    std::vector<Effect> Effects;
};

}  // namespace qb
