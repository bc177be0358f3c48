/*
 * Supplies small building blocks for battle tests: effect records, characters with chosen stats, a
 * relic catalogue filled in code, and listeners that record what they are told. Nothing is read
 * from data files, so a test sets just the values its result depends on. The listeners only take
 * notes and never act on a character, so they can be attached without changing the outcome.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/Character.h"
#include "battle/ICharacterDeathListener.h"
#include "battle/ICharacterObserver.h"
#include "battle/ICharacterRescueListener.h"
#include "battle/RegistFunc.h"
#include "player/Equip.h"
#include "player/Relic.h"
#include "rules/Catalogues.h"

namespace qb::test {

inline EffectParameter Param(Defs::EFFECTS type, int32_t value, int32_t time) {
    EffectParameter e;
    e.EffectID = type;
    e.EffectValue = value;
    e.EffectTime = time;
    return e;
}

// A character with chosen base stats.
inline std::unique_ptr<Character> MakeCharacter(int32_t hp, int32_t atk, int32_t def) {
    // Set through the status alone, so the character starts without any effects or equipment added
    // here.
    auto c = std::make_unique<Character>();
    c->characterStatus.SetData(hp, atk, def);
    return c;
}

// A character whose element resistance is an enemy record's, as an enemy's is.
class RecordCharacter final : public Character {
public:
    // Public and read afresh on each call, so a test may change a resistance after construction
    // and the next lookup follows it.
    EnemyParameter record;
    int32_t GetElementRegistValue(const std::vector<Defs::ELEMENTS>& elements) const override {
        return RegistFunc::GetElementRegistValue(elements, record);
    }
};

// Every relic record, each at the position of its identifier.
struct RelicCatalogue {
    RelicData data;
    RelicCatalogue() {
        // Records are pushed in rising order, so index and ID agree; Make depends on this when it
        // looks a relic up by its identifier. All of them share the price 50.
        for (int32_t i = 0; i < Defs::RELICS_COUNT; ++i) {
            RelicParameter p;
            p.ID = static_cast<Defs::RELICS>(i);
            p.Price = 50;
            data.RelicParameterList.push_back(p);
        }
    }
    std::shared_ptr<Relic> Make(Defs::RELICS id) const { return std::make_shared<Relic>(data.At(id)); }
};

// `last` is a bare pointer to the character of the latest call: compare it freely, but follow it
// only while that character lives.
struct CountingObserver final : ICharacterObserver {
    int32_t calls = 0;
    const Character* last = nullptr;
    void OnDataChange(const Character& character) override {
        ++calls;
        last = &character;
    }
};

// Deaths are kept in order and repeats are not merged, so a death reported twice shows up as two
// entries.
struct RecordingDeathListener final : ICharacterDeathListener {
    std::vector<std::pair<const Character*, Defs::DAMAGE_TYPE>> deaths;
    void OnDead(Character& character, Defs::DAMAGE_TYPE damageType) override { deaths.emplace_back(&character, damageType); }
};

// Each call adds one entry to its own list, so a list's size is the number of calls and its values
// tell which side was rescued.
struct RecordingRescueListener final : ICharacterRescueListener {
    std::vector<bool> immortal, revive;  // isPlayer of each call
    void CreateImmortalEffect(bool isPlayer) override { immortal.push_back(isPlayer); }
    void CreateReviveEffect(bool isPlayer) override { revive.push_back(isPlayer); }
};

}  // namespace qb::test
