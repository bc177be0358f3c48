#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "player/PlayerObj.h"
#include "rules/Catalogues.h"
#include "rules/EffectParameter.h"
#include "rules/EquipParameter.h"

namespace qb {

class IRandomSource;

// A piece of equipment of this run: a reference to its shared catalogue record.
class Equip final : public PlayerObj {
public:
    // An empty slot: no record, id 0.
    Equip() = default;
    explicit Equip(const EquipParameter& record) : equipParameter(&record), isValid(true), id(record.ID) {}

    std::string GetName(Defs::LANGUAGE language) const override;
    std::string GetSprite() const override;
    int32_t GetID() const override;
    std::string GetInstruction(Defs::LANGUAGE language) const override;
    bool IsNeedToAskDiscard(const IPlayerSlots& player) const override;
    bool IsValid() const override { return isValid; }
    int32_t GetPrice() const override;
    Defs::RARITY GetRarity() const override;
    bool IsActivatable() const override { return false; }

    int32_t GetAtk() const;
    int32_t GetDef() const;
    // FIRE, ICE, THUNDER and CURSE have their own strength; every other element meets Middle.
    Defs::REGIST_STRENGTH GetElementRegist(Defs::ELEMENTS element) const;
    // silence, paralyze, poison and darkness have their own strength; every other effect meets Middle.
    Defs::REGIST_STRENGTH GetEffectRegist(Defs::EFFECTS effect) const;
    // One draw R(0, 100) per on-hit entry, in order; the entry joins the list when the draw is below
    // its percentage.
    void AddOnHitEffectList(std::vector<EffectParameter>& list, IRandomSource& random) const;

    const EquipParameter* GetParameter() const { return equipParameter; }

    // The stored form: members "isValid" and "id". The record is found again at position id.
    nlohmann::json ToJson() const override;
    static Equip FromJson(const nlohmann::json& j, const EquipData& catalogue);

private:
    const EquipParameter* equipParameter = nullptr;
    bool isValid = false;
    int32_t id = 0;
};

}  // namespace qb
