#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/ui/Color.h"
#include "player/PlayerObj.h"
#include "rules/Defs.h"

namespace qb::presentation {

// The icon tables of the screens: the seven general pictures, one picture per effect type ("transparent"
// for the effects never shown), the kind icons of owned objects, and the element and ailment icons of
// the resistance panels and the English attack rows.
class SpriteManager {
public:
    enum class Sprites : int32_t {
        ICON_EQUIP = 0, ICON_ITEM = 1, ICON_SKILL = 2, ICON_STATUS_CHANGE = 3, ICON_RELIC = 4, ICON_DAMAGE = 5,
        ICON_LETHAL = 6
    };
    static constexpr const char* TRANSPARENT = "transparent";

    static const std::string& GetSprite(Sprites sprite);
    static const std::string& GetSprite(Defs::EFFECTS effect);
    static bool IsTransparent(const std::string& sprite) { return sprite == TRANSPARENT; }
    // The kind icon of an owned object (equipment, item, skill, stat change, relic); any other kind is a
    // not-implemented error.
    static const std::string& GetItemTypeSprite(const PlayerObj& obj);
    static const std::string& GetElementSprite(Defs::ELEMENTS element);
    static const std::string& GetAilmentSprite(Defs::EFFECTS ailment);
    // The small pictures of the English attack rows, by sprite index: fire, ice, thunder, curse,
    // darkness, silence, paralyze, poison.
    static const std::array<std::string, 8>& AttackRowSprites();
    // The soft hue a monster's picture is drawn in, the same in battle and on the door plates: one of
    // a few that stand out from the dark corridor, chosen from the picture's name.
    static ui::Color EnemyHue(const std::string& sprite);
};

}  // namespace qb::presentation
