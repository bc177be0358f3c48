/*
 * Decides what becomes of an effect put on a character: it is dropped, turned into a change of the
 * stacks, or kept in the effects list. Blocking effects sit in that same list, so what is already
 * stored decides what can be added later. Loading fills the list directly and does not pass
 * through this rule.
 */
#include "battle/CharacterEffect.h"

#include <algorithm>

#include "persistence/StoredMember.h"

namespace qb {

bool CharacterEffect::Has(Defs::EFFECTS type) const {
    return std::ranges::any_of(Effects, [&](const Effect& e) { return e.effecttype == type; });
}

// The returned pointer leads into the vector, so it must not be used after the list next changes.
Effect* CharacterEffect::AddSkillEffect(const Effect& effect) {
    const auto type = effect.effecttype;
    if (Has(Defs::EFFECTS::BlockDebuffs) && Defs::IsDebuff(type)) return nullptr;
    if (Has(Defs::EFFECTS::BlockBadStatus) && Defs::IsBadStatus(type)) return nullptr;
    if (type == Defs::EFFECTS::Stack) {
        Stacks.Add(effect);
        return nullptr;
    }
    if (type == Defs::EFFECTS::RemoveStack) {
        Stacks.ClearStack(effect.effectvalue);
        return nullptr;
    }
    if (!Defs::IsBadStatus(type) && !Defs::IsGoodStatus(type)) {
        Effects.push_back(effect);
        return &Effects.back();
    }
    // A status: the longer-lasting one wins; values are not compared.
    std::erase_if(Effects, [&](const Effect& e) {
        // Strictly shorter ones go: against a stored 3 turns, a new 3 is refused below, while a
        // new 4 replaces it.
        return e.effecttype == type && e.GetEffectTime() < effect.GetEffectTime();
    });
    if (Has(type)) return nullptr;
    Effects.push_back(effect);
    return &Effects.back();
}

nlohmann::json CharacterEffect::ToJson() const {
    nlohmann::json effects = nlohmann::json::array();
    for (const auto& e : Effects) effects.push_back(e.ToJson());
    return nlohmann::json{{"Effects", std::move(effects)}, {"Stacks", Stacks.ToJson()}};
}

CharacterEffect CharacterEffect::FromJson(const nlohmann::json& j) {
    CharacterEffect result;
    for (const auto& e : StoredMember::ReadList(j, "CharacterEffect", "Effects")) result.Effects.push_back(Effect::FromJson(e));
    result.Stacks = StackContainer::FromJson(StoredMember::Get(j, "CharacterEffect", "Stacks"));
    return result;
}

}  // namespace qb
