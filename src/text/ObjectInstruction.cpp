/*
 * Turns a game object into its balloon text by testing its concrete class and passing the matching
 * set of facts to the game strings' GetInstruction.
 */
#include "text/ObjectInstruction.h"

#include "player/Equip.h"
#include "player/Item.h"
#include "player/Relic.h"
#include "player/Skill.h"
#include "player/StatusChange.h"

namespace qb {

std::string ObjectInstruction::Of(const PlayerObj& obj, const GameString& texts, const ManiacManager& maniac,
                                  Defs::LANGUAGE language) {
    // A growth option is all numbers and has no balloon.
    if (!obj.IsValid() || dynamic_cast<const StatusChange*>(&obj)) return {};
    // Each branch below returns at once, so moving these two into its record leaves nothing that
    // is read later.
    std::string name = obj.GetName(language);
    std::string description = obj.GetInstruction(language);
    if (const auto* equip = dynamic_cast<const Equip*>(&obj))
        return texts.GetInstruction(GameString::EquipInstruction{std::move(name), equip->GetAtk(), equip->GetDef(),
                                                                 std::move(description)});
    if (const auto* skill = dynamic_cast<const Skill*>(&obj))
        return texts.GetInstruction(GameString::SkillInstruction{std::move(name), std::move(description),
                                                                 skill->GetTimesOfUse(), skill->GetTimesOfUseMax(maniac)});
    if (const auto* relic = dynamic_cast<const Relic*>(&obj))
        return texts.GetInstruction(
            GameString::RelicInstruction{std::move(name), std::move(description), relic->GetRemainEffect()});
    // Anything valid that matched no class above lands here, so a new kind of object gets the item
    // balloon until it has its own branch.
    return texts.GetInstruction(GameString::ItemInstruction{std::move(name), std::move(description)});
}

}  // namespace qb
