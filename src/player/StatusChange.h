#pragma once

#include <cstdint>
#include <string>

#include "battle/StatusData.h"
#include "player/PlayerObj.h"

namespace qb {

// A one-shot growth option offered after a victory: amounts added to the stats and to the money.
// It carries its own values and no record, is always valid and is never stored.
class StatusChange final : public PlayerObj {
public:
    StatusChange(StatusData status, int32_t Money, Defs::RARITY r)
        : statusData(status), moneyChange(Money), rarity(r) {}

    // "Status UP" in English, "能力値上昇" in Japanese.
    std::string GetName(Defs::LANGUAGE language) const override;
    std::string GetSprite() const override { return {}; }
    // A growth option has no identifier and no description: asking is a not-implemented error.
    int32_t GetID() const override;
    std::string GetInstruction(Defs::LANGUAGE language) const override;
    bool IsNeedToAskDiscard(const IPlayerSlots&) const override { return false; }
    bool IsValid() const override { return true; }
    int32_t GetPrice() const override { return 0; }
    Defs::RARITY GetRarity() const override { return rarity; }
    bool IsActivatable() const override { return false; }
    nlohmann::json ToJson() const override;

    // Read directly by the rule that applies the change and by the reward screen.
    const StatusData statusData;
    const int32_t moneyChange;
    const Defs::RARITY rarity;
};

}  // namespace qb
