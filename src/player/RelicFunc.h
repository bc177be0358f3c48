#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "player/Relic.h"
#include "rules/Defs.h"

namespace qb {

class Character;
class Effect;
class ManiacManager;
class PlayerObj;

// The relic rules that live in one place. Each walks the given relic list once, front to back, and
// looks at every relic's identifier; a second copy of a relic counts again unless a rule says otherwise.
class RelicFunc {
public:
    using Relics = std::vector<std::shared_ptr<Relic>>;

    // The last step of the attack value: flat points and rate points.
    static void CalcAtk(const Character& chara, const Relics& relics, int32_t& valueAdd, int32_t& valueRate);
    // The last step of the defence value (not reached while a posture decides the defence).
    static void CalcDef(const Character& chara, const Relics& relics, int32_t& valueAdd, int32_t& valueRate);
    // The relics' share of the steps against the elements of the list.
    static int32_t CalcElementRegistValue(const Character& chara, const Relics& relics,
                                          const std::vector<Defs::ELEMENTS>& elements);
    // One step per relic guarding against the ailment.
    static int32_t GetEffectRegistValue(const Character& chara, const Relics& relics, Defs::EFFECTS effect);
    // The gain effect of a relic, before it joins the list: hpUp raises the maximum HP by 10.
    static void OnGetEffect(Character& chara, const Relic& relic);
    // The price the player pays: 20 points off per getSale; with ItemValue a price below 26 counts as
    // 25 and the rate rises by 20.
    static int32_t GetFixedPrice(const Character& chara, const Relics& relics, const PlayerObj& playerObj,
                                 const ManiacManager& maniac);
    // After a won battle: each afterBattleRegan heals a tenth of the maximum HP.
    static void CheckAfterBattleEffect(Character& chara, const Relics& relics);
    // Right after an effect is added: buffs last a turn longer per buffPlusOneTurn, debuffs a turn
    // shorter per debuffMinusOneTurn but at least 1.
    static void FixSkillTime(const Character& chara, const Relics& relics, Effect& effect);
    // Money from a battle: 10 points more per rogue.
    static int32_t GainFixedMoney(int32_t money, const Relics& relics);
    // HP healed at a step through a door: 2 with a warrior relic, else 0.
    static int32_t GainHPOnMove(const Relics& relics);
    // Whether the list holds a relic with this identifier.
    static bool Holds(const Relics& relics, Defs::RELICS id);

    // Whether some decimal digit of hp is 3 (hp of at least 1).
    static bool HasDigitThree(int32_t hp);
    // A pinch: 4 x HP is at most the maximum HP.
    static bool IsPinch(const Character& chara);
};

}  // namespace qb
