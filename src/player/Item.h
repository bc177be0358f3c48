#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "player/PlayerActivationObj.h"
#include "rules/ActivationParameter.h"
#include "rules/Catalogues.h"

namespace qb {

// A usable item of this run: a reference to its shared record of the item catalogue.
class Item final : public PlayerActivationObj {
public:
    // An empty slot: no record; item identifiers start at 1, so an empty item's id is 1.
    Item() = default;
    explicit Item(const ActivationParameter& record) : itemParameter(&record), isValid(true), id(record.ID) {}

    std::string GetName(Defs::LANGUAGE language) const override;
    std::string GetSprite() const override;
    int32_t GetID() const override;
    std::string GetInstruction(Defs::LANGUAGE language) const override;
    bool IsNeedToAskDiscard(const IPlayerSlots& player) const override;
    bool IsValid() const override { return isValid; }
    int32_t GetPrice() const override;
    Defs::RARITY GetRarity() const override;
    bool IsActivatable() const override { return true; }

    int32_t GetEffectType() const override;
    int32_t GetEffectValue1() const override;
    int32_t GetEffectValue2() const override;
    int32_t GetAccuracy() const override;
    std::vector<Defs::ELEMENTS> GetElements() const override;

    // Whether the item may also be used while walking or shopping; false for an empty item.
    bool GetCanActivateInMove() const;

    const ActivationParameter* GetParameter() const { return itemParameter; }

    // The stored form: members "isValid" and "id". The record is found again at position id - 1.
    nlohmann::json ToJson() const override;
    static Item FromJson(const nlohmann::json& j, const ItemData& catalogue);

private:
    const ActivationParameter* itemParameter = nullptr;
    bool isValid = false;
    int32_t id = 1;
};

}  // namespace qb
