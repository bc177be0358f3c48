#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/Effect.h"
#include "rules/Defs.h"
#include "rules/EnemyParameter.h"

namespace qb {

class Character;
class Equip;
class PlayerObj;

// Resistance in steps: a strength counts Immune 2, Strong 1, Middle 0, Weak -1; effects add their
// value. Steps become factors on the scale REGIST_BASE (128 = 100 %).
class RegistFunc {
public:
    // 2 minus the strength; a value outside the four strengths is a not-implemented error.
    static int32_t GetRegistValue(Defs::REGIST_STRENGTH strength);

    // A character's steps against one element: equipment, effects and relics together, kept in -2..+2.
    static int32_t GetElementRegistValue(const Character& chara, Defs::ELEMENTS elem,
                                         const std::vector<std::shared_ptr<PlayerObj>>& equips,
                                         const std::vector<Effect>& effects);
    // One equipment's steps summed over the list; 0 for an empty slot.
    static int32_t GetElementRegistValue(const std::vector<Defs::ELEMENTS>& elements, const Equip& equip);
    // The resistance and weakening effects of every element kind in the list (each kind counted once).
    static int32_t GetElementRegistValue(const std::vector<Defs::ELEMENTS>& elements,
                                         const std::vector<Effect>& effects);
    // An enemy's catalogue strengths summed over the list, not clamped; it has none against CURSE.
    static int32_t GetElementRegistValue(const std::vector<Defs::ELEMENTS>& elements, const EnemyParameter& enemy);

    // Each step up halves 128, each step down doubles it; a sum outside -8..8 is InputWrongException.
    static int32_t RegistValueToDamagePercent(int32_t registValue);
    // The chance out of 128 that an effect lands: 0 at 2 steps or more, 64 at 1, 128 otherwise.
    static int32_t RegistValueToEffectPercent(int32_t registValue);
};

}  // namespace qb
