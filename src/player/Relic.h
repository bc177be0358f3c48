#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "player/PlayerObj.h"
#include "rules/Catalogues.h"
#include "rules/RelicParameter.h"

namespace qb {

// A relic of this run: a reference to its shared record and whether its once-per-run effect is
// still there to be spent. What a relic does is decided by its identifier in the relic rules.
class Relic final : public PlayerObj {
public:
    // An empty relic: no record, id 0, effect still there.
    Relic() = default;
    explicit Relic(const RelicParameter& record) : relicParameter(&record), isValid(true), id(record.ID) {}

    std::string GetName(Defs::LANGUAGE language) const override;
    std::string GetSprite() const override;
    int32_t GetID() const override { return static_cast<int32_t>(GetRelicID()); }
    std::string GetInstruction(Defs::LANGUAGE language) const override;
    // A relic never takes a slot, so nothing has to make room for it.
    bool IsNeedToAskDiscard(const IPlayerSlots&) const override { return false; }
    bool IsValid() const override { return isValid; }
    int32_t GetPrice() const override;
    Defs::RARITY GetRarity() const override;
    bool IsActivatable() const override { return false; }

    // The identifier as the relic rules read it.
    Defs::RELICS GetRelicID() const { return relicParameter ? relicParameter->ID : id; }

    // A relic's real effects live in the relic rules; as equipment it adds nothing.
    int32_t GetAtk() const { return 0; }
    int32_t GetDef() const { return 0; }
    Defs::REGIST_STRENGTH GetElementRegist(Defs::ELEMENTS) const { return Defs::REGIST_STRENGTH::Middle; }
    Defs::REGIST_STRENGTH GetEffectRegist(Defs::EFFECTS) const { return Defs::REGIST_STRENGTH::Middle; }

    bool GetRemainEffect() const { return RemainEffect; }
    void SetRemainEffect(bool value) { RemainEffect = value; }
    // Spends the once-per-run effect.
    void SetUsed() { RemainEffect = false; }

    const RelicParameter* GetParameter() const { return relicParameter; }

    // The stored form: members "isValid", "id" (the RELICS value) and "RemainEffect"; the record is
    // found again at position id.
    nlohmann::json ToJson() const override;
    static Relic FromJson(const nlohmann::json& j, const RelicData& catalogue);

private:
    const RelicParameter* relicParameter = nullptr;
    bool isValid = false;
    Defs::RELICS id = Defs::RELICS::attackUp;
    bool RemainEffect = true;
};

}  // namespace qb
