#pragma once

#include <cstdint>

#include "persistence/FixedRunDifficulty.h"
#include "persistence/ManiacManager.h"
#include "player/IPlayerSlots.h"
#include "rules/EffectParameter.h"

namespace qb::test {

inline EffectParameter Eff(Defs::EFFECTS type, int32_t value, int32_t time) {
    EffectParameter e;
    e.EffectID = type;
    e.EffectValue = value;
    e.EffectTime = time;
    return e;
}

// Slots that are full or not as the test says.
struct Slots final : IPlayerSlots {
    bool equip = false, item = false, skill = false;
    Slots() = default;
    Slots(bool e, bool i, bool s) : equip(e), item(i), skill(s) {}
    bool IsMaxEquip() const override { return equip; }
    bool IsMaxItem() const override { return item; }
    bool IsMaxSkill() const override { return skill; }
};

// A run with no maniac modifier.
struct NoManiac {
    FixedRunDifficulty run{Defs::DIFFICULTY_TYPE::normal, 0};
    ManiacManager maniac{run};
};

}  // namespace qb::test
