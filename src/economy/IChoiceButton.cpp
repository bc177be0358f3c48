#include "economy/IChoiceButton.h"

#include "player/Equip.h"
#include "player/Item.h"
#include "player/Skill.h"

namespace qb {

std::optional<IChoiceButton::ButtonType> ButtonTypeOf(const PlayerObj& obj) {
    if (dynamic_cast<const Equip*>(&obj)) return IChoiceButton::ButtonType::Equip;
    if (dynamic_cast<const Item*>(&obj)) return IChoiceButton::ButtonType::Item;
    if (dynamic_cast<const Skill*>(&obj)) return IChoiceButton::ButtonType::Skill;
    return std::nullopt;
}

}  // namespace qb
