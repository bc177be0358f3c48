/*
 * Turns game values into picture names through constant tables, and a monster's picture name into
 * a colour. The lookups return references into tables that live as long as the program, so callers
 * may keep them. They differ on a value without a picture: the general and effect tables throw,
 * while the element and ailment lookups answer with the shared NONE. The tables are
 * namespace-scope objects, so static initializers elsewhere must not rely on them being built yet.
 */
#include "presentation/shared/SpriteManager.h"

#include <stdexcept>

#include "player/Equip.h"
#include "player/Item.h"
#include "player/Relic.h"
#include "player/Skill.h"
#include "player/StatusChange.h"

namespace qb::presentation {

namespace {

// The order follows the Sprites values: 0 (ICON_EQUIP) gives "sword-brandish", 6 (ICON_LETHAL)
// gives "skull-crossed-bones".
const std::array<std::string, 7> GENERAL{"sword-brandish", "health-potion", "spell-book", "upgrade",
                                         "gem-pendant",    "sword-clash",   "skull-crossed-bones"};

// By Defs::EFFECTS value; effects that only act once (damage, the resets, the stack removal) have no icon.
const std::array<std::string, Defs::EFFECTS_COUNT> EFFECT_ICONS{
    "biceps",         "back-pain",        "shield",          "broken-shield",  "muscle-up",     "back-pain",
    "checked-shield", "broken-shield",    "silenced",        "lightning-frequency", "poison-bottle", "bleeding-eye",
    "fire-shield",    "frozen-orb",       "lightning-helix", "dodge",          "vampire-dracula", "heart-plus",
    "fire-ring",      "snowflake-2",      "thunder-struck",  SpriteManager::TRANSPARENT, "death-skull", "angel-wings",
    "cursed-star",    SpriteManager::TRANSPARENT, SpriteManager::TRANSPARENT, SpriteManager::TRANSPARENT,
    SpriteManager::TRANSPARENT, "stack", "magic-shield", "eye-shield", "fist", "heart-beats", "shield-bash",
    "heart-bottle",   "falling",          "knockout",        SpriteManager::TRANSPARENT, "aura", "flame",
    "snowflake-1",    "lightning-trio",   "ghost"};

const std::array<std::string, 4> ELEMENT_ICONS{"flame", "snowflake-1", "lightning-trio", "cursed-star"};
// The first four repeat ELEMENT_ICONS in the same order. Places 4 to 7 are used by number in
// GetAilmentSprite and in the enemy window's sprite tags, so a new order has to be carried to
// both.
const std::array<std::string, 8> ROW_SPRITES{"flame",        "snowflake-1", "lightning-trio",      "cursed-star",
                                             "bleeding-eye", "silenced",    "lightning-frequency", "poison-bottle"};
// A named object, because functions that return a reference need something lasting to refer to.
const std::string NONE;

}  // namespace

// at() throws std::out_of_range for a value beyond the table instead of reading past it.
const std::string& SpriteManager::GetSprite(Sprites sprite) { return GENERAL.at(static_cast<size_t>(sprite)); }

const std::string& SpriteManager::GetSprite(Defs::EFFECTS effect) { return EFFECT_ICONS.at(static_cast<size_t>(effect)); }

// The kinds are tried in turn and the first match decides.
const std::string& SpriteManager::GetItemTypeSprite(const PlayerObj& obj) {
    if (ObjAs<Equip>(&obj)) return GetSprite(Sprites::ICON_EQUIP);
    if (ObjAs<Item>(&obj)) return GetSprite(Sprites::ICON_ITEM);
    if (ObjAs<Skill>(&obj)) return GetSprite(Sprites::ICON_SKILL);
    if (ObjAs<StatusChange>(&obj)) return GetSprite(Sprites::ICON_STATUS_CHANGE);
    if (ObjAs<Relic>(&obj)) return GetSprite(Sprites::ICON_RELIC);
    throw std::logic_error("SpriteManager: no kind icon for this object");
}

const std::string& SpriteManager::GetElementSprite(Defs::ELEMENTS element) {
    // A negative value would become a huge size_t here, so the one comparison below covers both
    // ends of the range.
    const auto i = static_cast<size_t>(element);
    return i < ELEMENT_ICONS.size() ? ELEMENT_ICONS[i] : NONE;
}

const std::string& SpriteManager::GetAilmentSprite(Defs::EFFECTS ailment) {
    switch (ailment) {
        case Defs::EFFECTS::darkness: return ROW_SPRITES[4];
        case Defs::EFFECTS::silence: return ROW_SPRITES[5];
        case Defs::EFFECTS::paralyze: return ROW_SPRITES[6];
        case Defs::EFFECTS::poison: return ROW_SPRITES[7];
        default: return NONE;
    }
}

const std::array<std::string, 8>& SpriteManager::AttackRowSprites() { return ROW_SPRITES; }

ui::Color SpriteManager::EnemyHue(const std::string& sprite) {
    constexpr ui::Color HUES[] = {{0xc9, 0xa8, 0xff, 255}, {0x9f, 0xe0, 0x8a, 255}, {0xff, 0xa0, 0x70, 255},
                                  {0x8c, 0xd4, 0xff, 255}, {0xf0, 0xe6, 0xc8, 255}, {0xe0, 0x86, 0x86, 255},
                                  {0x7f, 0xe0, 0xd0, 255}, {0xff, 0xc8, 0xe0, 255}, {0xff, 0xd8, 0x6a, 255}};
    // A 32-bit FNV-1a hash rather than std::hash, whose result may differ between libraries; this
    // way a monster keeps its hue everywhere. The cast keeps bytes above 127 from being
    // sign-extended where char is signed.
    uint32_t hash = 2166136261u;
    for (const char c : sprite) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // An empty name skips the loop: 2166136261 % 9 = 7, the eighth hue. Changing the number of
    // hues deals the colours out anew.
    return HUES[hash % (sizeof HUES / sizeof HUES[0])];
}

}  // namespace qb::presentation
