#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/Attack.h"
#include "battle/Effect.h"
#include "host/ui/Color.h"
#include "presentation/main/MainScreenTexts.h"
#include "rules/AttackParameter.h"
#include "rules/Defs.h"

namespace qb {
class Character;
class Enemy;
}

// What the combatant panels show, worked out apart from the nodes that draw it so that it can be
// tested on its own: the smoothed HP, the flashing of the coming damage, the icon row, the resistance
// symbols and the rows of the enemy information window.
namespace qb::presentation {

// The HP value a panel shows; it follows the real HP a quarter of the way at every fixed tick and
// settles on it once within 1.
class SmoothedHP {
public:
    void Init(int32_t hp) { hpOld = static_cast<float>(hp); }
    void Tick(int32_t hp);
    float Value() const { return hpOld; }
    int32_t Shown() const { return static_cast<int32_t>(hpOld); }
    bool IsSettled(int32_t hp) const { return hpOld == static_cast<float>(hp); }

private:
    float hpOld = 0.0f;
};

// The flashing of the player gauge's losing part. Tick returns the underlay's colour while it flashes
// (between light grey and a dark red, period 2π/5 s); it keeps its last colour once it stops. The
// swing is drawn in SHADES steps each way, so the screen is drawn again only when the shade changes
// (NextChange says when), not every frame.
class GaugeFlash {
public:
    static constexpr int32_t SHADES = 6;

    ui::Color Tick(float hpOld, int32_t hpDecrease, int32_t hp, double now);
    bool IsActive() const { return active; }
    // Seconds from `now` until the drawn shade changes while it flashes.
    double NextChange(double now) const;
    // The shade at `now` while it flashes (between ticks), else the last one.
    ui::Color ShadeNow(double now);
    static ui::Color ColourAt(double sinceStart);
    // The shade drawn at this time: the swing's colour at the nearest of its SHADES + 1 steps.
    static ui::Color ShadeAt(double sinceStart);
    static int32_t ShadeIndex(double sinceStart);

private:
    bool active = false;
    double timeBase = 0.0;
    ui::Color last = ColourAt(0.0);
};

// The icons of one combatant's effects, in the order they are shown: an icon keeps its place while its
// effect lasts, and new effects join at the end.
class BuffIconRow {
public:
    struct Icon {
        Defs::EFFECTS type;
        int32_t value;
        int32_t turns;
    };
    void OnDataChange(const std::vector<Effect>& effects);
    const std::vector<Icon>& Icons() const { return icons; }
    // The row shows when the character has at least one effect, even one without a picture.
    bool IsRowShown() const { return rowShown; }

private:
    std::vector<Icon> icons;
    bool rowShown = false;
};

// A resistance value as its symbol in the main scene's texts: 1 "○", 0 "－", 2 or more "◎", negative "×".
const std::string& RegistSymbol(int32_t value, const MainScreenTexts& texts, Defs::LANGUAGE language);

// One of the eight entries of a resistance panel: four elements, then four ailments.
struct RegistEntry {
    enum class Kind : int32_t { Element = 0, Ailment = 1 };
    Kind kind;
    Defs::ELEMENTS element = Defs::ELEMENTS::FIRE;
    Defs::EFFECTS ailment = Defs::EFFECTS::silence;
    int32_t value = 0;
    bool highlighted = false;  // the coming attack carries it
    bool hidden = false;       // the simple setting hides a 0
};
// The entries for a character, highlighted for the coming attack (none: no highlight); `simple` hides
// the rows of value 0.
std::vector<RegistEntry> RegistEntries(const Character& character, const Attack* nextAttack, bool simple);
// The order of the entries' captions and icons.
inline constexpr Defs::ELEMENTS REGIST_ELEMENTS[] = {Defs::ELEMENTS::FIRE, Defs::ELEMENTS::ICE, Defs::ELEMENTS::THUNDER,
                                                      Defs::ELEMENTS::CURSE};
inline constexpr Defs::EFFECTS REGIST_AILMENTS[] = {Defs::EFFECTS::silence, Defs::EFFECTS::paralyze,
                                                     Defs::EFFECTS::poison, Defs::EFFECTS::darkness};
// The caption of an entry in the main scene's texts.
MainScreenTexts::TextID RegistCaption(const RegistEntry& entry);

// One attack row of the enemy information window.
struct AttackRow {
    std::string name;
    std::optional<int32_t> power;  // none when the attack deals no damage
    std::string remarks;           // Japanese words, or English rich text with sprite tags
};
// The rows of an enemy's attack slots in slot order, the turn-limit attack left out; the remarks' words
// are the main scene's texts.
std::vector<AttackRow> AttackRows(const Enemy& sample, const MainScreenTexts& texts, bool english, bool isNormal);
AttackRow MakeAttackRow(const Enemy& sample, const AttackParameter& attack, const MainScreenTexts& texts, bool english,
                        bool isNormal);

}  // namespace qb::presentation
