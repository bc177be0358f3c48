#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "player/PlayerObj.h"
#include "rules/Catalogues.h"
#include "rules/SkillParameter.h"

namespace qb {

class ManiacManager;

// A battle skill of this run: a reference to its shared record and the uses left.
class Skill final : public PlayerObj {
public:
    // An empty slot: no record, id 0, no uses.
    Skill() = default;
    // A new skill starts with the maximum uses of the current run.
    Skill(const SkillParameter& record, const ManiacManager& maniac);

    std::string GetName(Defs::LANGUAGE language) const override;
    std::string GetSprite() const override;
    int32_t GetID() const override;
    // The record's description with its placeholders filled from the skill's effects.
    std::string GetInstruction(Defs::LANGUAGE language) const override;
    bool IsNeedToAskDiscard(const IPlayerSlots& player) const override;
    bool IsValid() const override { return isValid; }
    int32_t GetPrice() const override;
    Defs::RARITY GetRarity() const override;
    bool IsActivatable() const override { return true; }

    bool canActivate() const { return remainTimesOfUse > 0; }
    int32_t GetTimesOfUse() const { return remainTimesOfUse; }
    // The record's uses, or three quarters of them (halves rounded up) while SkillUseNum is active.
    // Asked afresh at every call.
    int32_t GetTimesOfUseMax(const ManiacManager& maniac) const;
    // Spends one use; never below 0.
    void CountTimesOfUse();
    // Gives uses back, never above the maximum; an empty skill is left unchanged.
    void GainTimesOfUse(int32_t gainValue, const ManiacManager& maniac);
    // The value (or, with Time, the duration) of effect number `matcher` of the opponent or self list, as
    // decimal text; the empty text when there is no such effect.
    std::string GetEffectString(const std::string& matcher, bool Time, bool Opponent) const;

    const SkillParameter* GetSkillParameter() const { return skillParameter; }
    void SetSkillParameter(const SkillParameter* record) { skillParameter = record; }

    // The stored form: members "isValid", "id" and "remainTimesOfUse"; the record is found again at
    // position id.
    nlohmann::json ToJson() const override;
    static Skill FromJson(const nlohmann::json& j, const SkillData& catalogue);

private:
    const SkillParameter* skillParameter = nullptr;
    bool isValid = false;
    int32_t remainTimesOfUse = 0;
    int32_t id = 0;
};

}  // namespace qb
