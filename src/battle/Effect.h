#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "rules/Defs.h"
#include "rules/EffectParameter.h"

namespace qb {

class EffectTextTable;

// One active effect on a character: what it does, how strong it is and how many turns it has left.
class Effect {
public:
    Effect(Defs::EFFECTS type, int32_t value, int32_t time) : effecttype(type), effectvalue(value), EffectTime(time) {}
    // From a catalogue record. Effects of attacks and skills get one turn more (enemyMove), because the
    // end of the very turn they were applied in already counts them down.
    Effect(const EffectParameter& param, bool enemyMove)
        : effecttype(param.EffectID), effectvalue(param.EffectValue), EffectTime(param.EffectTime + (enemyMove ? 1 : 0)) {}

    int32_t GetEffectTime() const { return EffectTime; }
    void SetEffectTime(int32_t value) { EffectTime = value; }
    // One turn passes; returns the turns left.
    int32_t PassTurn() { return --EffectTime; }

    // The label and explanation shown for the effect's icon; "{0}" in the explanation becomes the value.
    // A Stack effect (never stored, so never shown) and an unknown type are not-implemented errors.
    std::string GetName(const EffectTextTable& texts, Defs::LANGUAGE language) const;
    std::string GetDesc(const EffectTextTable& texts, Defs::LANGUAGE language) const;

    bool operator==(const Effect&) const = default;

    // The stored form: members "effecttype" (the EFFECTS value), "effectvalue", "EffectTime".
    nlohmann::json ToJson() const;
    static Effect FromJson(const nlohmann::json& j);

    Defs::EFFECTS effecttype;
    int32_t effectvalue;

private:
    int32_t EffectTime;
};

}  // namespace qb
