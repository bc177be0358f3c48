/*
 * Counts resistance in steps and turns steps into factors out of 128. Equipment, effects and
 * enemies each have an overload that sums steps for a list of elements; the character overload
 * asks the first two for one element, adds the relics' share and clamps the total. The two
 * conversions at the end take a step sum, one for damage and one for the chance of an effect. The
 * functions are static and keep nothing between calls.
 */
#include "battle/RegistFunc.h"

#include <algorithm>
#include <array>

#include "battle/Character.h"
#include "player/Equip.h"
#include "player/RelicFunc.h"
#include "rules/InputWrongException.h"
#include "rules/NotImplementedError.h"

namespace qb {

namespace {

// The effect that raises and the one that lowers each element's resistance; PENETRATION has none.
struct ElementEffects {
    Defs::ELEMENTS element;
    Defs::EFFECTS regist, weaken;
};
// The effect overload walks this table, so an element without a row here gets no steps from
// effects.
constexpr ElementEffects ELEMENT_EFFECTS[] = {
    {Defs::ELEMENTS::FIRE, Defs::EFFECTS::registFire, Defs::EFFECTS::weakenFire},
    {Defs::ELEMENTS::ICE, Defs::EFFECTS::registIce, Defs::EFFECTS::weakenIce},
    {Defs::ELEMENTS::THUNDER, Defs::EFFECTS::registThunder, Defs::EFFECTS::weakenThunder},
    {Defs::ELEMENTS::CURSE, Defs::EFFECTS::registCurse, Defs::EFFECTS::weakenCurse},
};

constexpr int32_t REGIST_CLAMP = 2;
constexpr int32_t REGIST_SUM_LIMIT = 8;

}  // namespace

int32_t RegistFunc::GetRegistValue(Defs::REGIST_STRENGTH strength) {
    if (!Defs::IsDefined(strength))
        throw NotImplementedError("RegistFunc::GetRegistValue: strength " +
                                  std::to_string(static_cast<int32_t>(strength)) + " has no value");
    return Defs::RegistValue(strength);
}

int32_t RegistFunc::GetElementRegistValue(const Character& chara, Defs::ELEMENTS elem,
                                          const std::vector<std::shared_ptr<PlayerObj>>& equips,
                                          const std::vector<Effect>& effects) {
    const std::vector<Defs::ELEMENTS> one{elem};
    int32_t equipment = 0;
    for (const auto& obj : equips)
        if (const auto* equip = ObjAs<Equip>(obj.get())) equipment += GetElementRegistValue(one, *equip);
    const int32_t fromEffects = GetElementRegistValue(one, effects);
    const int32_t relics = RelicFunc::CalcElementRegistValue(chara, chara.GetCharacterRelics(), one);
    // Clamping comes last, so that a surplus in one source can offset another: equipment 3 with
    // effects -2 gives 1, where clamping each part first would give 0.
    return std::clamp(equipment + fromEffects + relics, -REGIST_CLAMP, REGIST_CLAMP);
}

int32_t RegistFunc::GetElementRegistValue(const std::vector<Defs::ELEMENTS>& elements, const Equip& equip) {
    if (!equip.IsValid()) return 0;
    int32_t sum = 0;
    for (const auto e : elements) sum += GetRegistValue(equip.GetElementRegist(e));
    return sum;
}

int32_t RegistFunc::GetElementRegistValue(const std::vector<Defs::ELEMENTS>& elements,
                                          const std::vector<Effect>& effects) {
    int32_t sum = 0;
    for (const auto& effect : effects) {
        for (const auto& pair : ELEMENT_EFFECTS) {
            if (std::ranges::find(elements, pair.element) == elements.end()) continue;
            if (effect.effecttype == pair.regist) sum += effect.effectvalue;
            if (effect.effecttype == pair.weaken) sum -= effect.effectvalue;
        }
    }
    return sum;
}

int32_t RegistFunc::GetElementRegistValue(const std::vector<Defs::ELEMENTS>& elements, const EnemyParameter& enemy) {
    int32_t sum = 0;
    for (const auto e : elements) {
        switch (e) {
            case Defs::ELEMENTS::FIRE: sum += GetRegistValue(enemy.RegistStrength_Fire); break;
            case Defs::ELEMENTS::ICE: sum += GetRegistValue(enemy.RegistStrength_Ice); break;
            case Defs::ELEMENTS::THUNDER: sum += GetRegistValue(enemy.RegistStrength_Thunder); break;
            // CURSE lands here and adds Middle's 0 steps.
            default: sum += GetRegistValue(Defs::REGIST_STRENGTH::Middle); break;
        }
    }
    return sum;
}

int32_t RegistFunc::RegistValueToDamagePercent(int32_t registValue) {
    if (registValue < -REGIST_SUM_LIMIT || registValue > REGIST_SUM_LIMIT) throw InputWrongException();
    int32_t factor = Defs::REGIST_BASE;
    // At most one of the two loops runs. Step 2 goes 128, 64, 32 and step -2 goes 128, 256, 512;
    // at step 8 the integer halving reaches 0.
    for (int32_t i = 0; i < registValue; ++i) factor /= 2;
    for (int32_t i = 0; i < -registValue; ++i) factor *= 2;
    return factor;
}

// Unlike damage, negative steps change nothing here: weakness leaves the chance at the full base,
// and two steps shut the effect out while damage still gets 32.
int32_t RegistFunc::RegistValueToEffectPercent(int32_t registValue) {
    if (registValue >= 2) return 0;
    if (registValue == 1) return Defs::REGIST_BASE / 2;
    return Defs::REGIST_BASE;
}

}  // namespace qb
