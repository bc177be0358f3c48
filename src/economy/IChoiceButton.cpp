/*
 * Finds the slot group for an object by testing its class as equipment, item, then skill; other
 * kinds give none.
 */
#include "economy/IChoiceButton.h"

#include "player/Equip.h"
#include "player/Item.h"
#include "player/Skill.h"

namespace qb {

std::optional<IChoiceButton::ButtonType> ButtonTypeOf(const PlayerObj& obj) {
    if (ObjAs<Equip>(&obj)) return IChoiceButton::ButtonType::Equip;
    if (ObjAs<Item>(&obj)) return IChoiceButton::ButtonType::Item;
    if (ObjAs<Skill>(&obj)) return IChoiceButton::ButtonType::Skill;
    return std::nullopt;
}

}  // namespace qb
