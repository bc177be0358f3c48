/*
 * Works out the values, colours, symbols and texts that the combatant panels draw, without
 * touching a node. The HP smoothing and the gauge flash carry state from tick to tick: the
 * smoothed value is passed into the flash, which runs for as long as that value differs from where
 * the gauge is heading. The icon row also keeps state, matching its old icons against each new
 * effect list. The resistance entries and attack rows are built afresh from their arguments on
 * each call.
 */
#include "presentation/panels/CombatantDisplay.h"

#include <algorithm>
#include <cmath>

#include "battle/Character.h"
#include "battle/Enemy.h"

namespace qb::presentation {

// From 100 towards 60 the value goes 90, 82.5, 76.875 and so on. The last step copies the real HP
// exactly, because IsSettled and GaugeFlash::Tick compare floats with == and a value that only
// came close would never count as arrived.
void SmoothedHP::Tick(int32_t hp) {
    const float real = static_cast<float>(hp);
    float a = hpOld * 0.75f + real * 0.25f;
    if (std::fabs(a - real) < 1.0f) a = real;
    hpOld = a;
}

namespace {

// Runs smoothly from 0 at the start to 1 after π/5 s (about 0.63 s) and back to 0 after 2π/5 s.
double SwingAt(double sinceStart) { return (1.0 - std::cos(sinceStart * 5.0)) * 0.5; }

// Blends two colours by k: 0 gives the grey 203, 203, 203 and 1 gives the dark red 45, 10, 10.
ui::Color SwingColour(double k) {
    const double g = (1.0 - k) * 203.0 / 255.0;
    return ui::Color::FromFloats(static_cast<float>(k * 45.0 / 255.0 + g), static_cast<float>(k * 10.0 / 255.0 + g),
                                 static_cast<float>(k * 10.0 / 255.0 + g));
}

}  // namespace

ui::Color GaugeFlash::ColourAt(double sinceStart) { return SwingColour(SwingAt(sinceStart)); }

// Rounds the swing to a whole step from 0 to SHADES; halfway through, 0.5 * 6 gives step 3.
int32_t GaugeFlash::ShadeIndex(double sinceStart) {
    return static_cast<int32_t>(std::lround(SwingAt(sinceStart) * SHADES));
}

ui::Color GaugeFlash::ShadeAt(double sinceStart) {
    return SwingColour(static_cast<double>(ShadeIndex(sinceStart)) / SHADES);
}

// Reads the clock only while flashing, since timeBase belongs to the current flash; it also stores
// the shade, so that is the one kept when the flash stops.
ui::Color GaugeFlash::ShadeNow(double now) {
    if (active) last = ShadeAt(now - timeBase);
    return last;
}

// Meaningful only while the flash is active, as it measures from timeBase.
double GaugeFlash::NextChange(double now) const {
    // The shade holds longest at the two ends of the swing; a step of a quarter of a 60 Hz frame finds
    // the change well within a frame.
    constexpr double STEP = 1.0 / 240.0;
    // Bounds the search. It is longer than a whole swing of about 1.26 s, so a change is found
    // before the limit is reached.
    constexpr double LONGEST = 2.0;
    const int32_t shown = ShadeIndex(now - timeBase);
    double ahead = STEP;
    while (ahead < LONGEST && ShadeIndex(now + ahead - timeBase) == shown) ahead += STEP;
    return ahead;
}

// m is where the gauge's solid part ends: the shown HP less the coming damage, or the real HP if
// that is lower. At a settled 80 with 30 to come, m is 50 and the flash starts. If HP then drops
// to 50 with nothing more to come, it goes on until the shown value has slid down to 50. Rising HP
// gives m equal to hpOld, so healing alone does not flash.
ui::Color GaugeFlash::Tick(float hpOld, int32_t hpDecrease, int32_t hp, double now) {
    const float m = std::min(hpOld - static_cast<float>(hpDecrease), static_cast<float>(hp));
    // timeBase is set only on the change to active, so a flash under way is not restarted by later
    // ticks.
    if (hpOld != m && !active) {
        active = true;
        timeBase = now;
    } else if (hpOld == m && active) {
        active = false;
        return last;
    }
    if (active) last = ShadeAt(now - timeBase);
    return last;
}

void BuffIconRow::OnDataChange(const std::vector<Effect>& effects) {
    // Each effect of the character is matched to at most one icon; the effects are told apart by type
    // and value, since the turns left change from one turn to the next.
    std::vector<bool> taken(effects.size(), false);
    std::vector<Icon> kept;
    // The old icons lead the outer loop, which is what keeps their order. With icons A, B and new
    // effects C, B the row becomes B, C.
    for (const Icon& icon : icons) {
        for (size_t i = 0; i < effects.size(); ++i) {
            // An effect already taken is passed over, so two effects of equal type and value keep
            // two icons.
            if (taken[i] || effects[i].effecttype != icon.type || effects[i].effectvalue != icon.value) continue;
            taken[i] = true;
            kept.push_back({icon.type, icon.value, effects[i].GetEffectTime()});
            break;
        }
    }
    rowShown = !effects.empty();
    // Effects no old icon claimed are new and join at the end, in the order of the character's
    // list.
    for (size_t i = 0; i < effects.size(); ++i) {
        if (!taken[i]) kept.push_back({effects[i].effecttype, effects[i].effectvalue, effects[i].GetEffectTime()});
    }
    icons = std::move(kept);
}

const std::string& RegistSymbol(int32_t value, const MainScreenTexts& texts, Defs::LANGUAGE language) {
    using ID = MainScreenTexts::TextID;
    const ID symbol = value < 0 ? ID::RegistSymbolWeak : value == 0 ? ID::RegistSymbolNone : value == 1 ? ID::RegistSymbolOne
                                                                                                        : ID::RegistSymbolStrong;
    return texts.Get(symbol, language);
}

// All eight entries are returned even when some are hidden, so an entry's index stays the same
// whatever the values are.
std::vector<RegistEntry> RegistEntries(const Character& character, const Attack* nextAttack, bool simple) {
    std::vector<RegistEntry> entries;
    for (const Defs::ELEMENTS element : REGIST_ELEMENTS) {
        RegistEntry e{RegistEntry::Kind::Element};
        e.element = element;
        e.value = character.GetElementRegistValue({element});
        e.highlighted = nextAttack && nextAttack->HasElement(element);
        e.hidden = simple && e.value == 0;
        entries.push_back(e);
    }
    for (const Defs::EFFECTS ailment : REGIST_AILMENTS) {
        RegistEntry e{RegistEntry::Kind::Ailment};
        e.ailment = ailment;
        // The query takes an Effect, so the ailment is wrapped in one with zeros for its other
        // arguments.
        e.value = character.GetEffectRegistValue(Effect(ailment, 0, 0));
        e.highlighted = nextAttack && std::ranges::any_of(nextAttack->additionalEffectToOpponent,
                                                          [&](const EffectParameter& p) { return p.EffectID == ailment; });
        e.hidden = simple && e.value == 0;
        entries.push_back(e);
    }
    return entries;
}

// CURSE and darkness are reached through the defaults, so an element or ailment added to the
// REGIST lists needs its own case here or it would show one of those captions.
MainScreenTexts::TextID RegistCaption(const RegistEntry& entry) {
    using ID = MainScreenTexts::TextID;
    if (entry.kind == RegistEntry::Kind::Element) {
        switch (entry.element) {
            case Defs::ELEMENTS::FIRE: return ID::RegistFire;
            case Defs::ELEMENTS::ICE: return ID::RegistIce;
            case Defs::ELEMENTS::THUNDER: return ID::RegistThunder;
            default: return ID::RegistCurse;
        }
    }
    switch (entry.ailment) {
        case Defs::EFFECTS::silence: return ID::RegistSilence;
        case Defs::EFFECTS::paralyze: return ID::RegistParalyze;
        case Defs::EFFECTS::poison: return ID::RegistPoison;
        default: return ID::RegistDarkness;
    }
}

namespace {
bool HasElement(const AttackParameter& a, Defs::ELEMENTS e) { return std::ranges::find(a.Element, e) != a.Element.end(); }
bool HasOpponent(const AttackParameter& a, Defs::EFFECTS e) {
    return std::ranges::any_of(a.EffectToOpponent, [&](const EffectParameter& p) { return p.EffectID == e; });
}
}  // namespace

AttackRow MakeAttackRow(const Enemy& sample, const AttackParameter& attack, const MainScreenTexts& texts, bool english,
                        bool isNormal) {
    using ID = MainScreenTexts::TextID;
    AttackRow row;
    row.name = english ? attack.NameEN : attack.Name;
    // Power is a percentage of the sample's ATK: 150 with an ATK of 30 gives 45. A power of 0
    // leaves the field empty instead of showing 0.
    if (attack.Power > 0) row.power = attack.Power * sample.GetAtk() / 100;
    struct Mark {
        bool on;
        ID text;
    };
    const bool penetration = HasElement(attack, Defs::ELEMENTS::PENETRATION) && !isNormal;
    const bool buff = std::ranges::any_of(attack.EffectToSelf, [](const EffectParameter& p) { return Defs::IsBuff(p.EffectID); });
    const bool debuff =
        std::ranges::any_of(attack.EffectToOpponent, [](const EffectParameter& p) { return Defs::IsDebuff(p.EffectID); });
    const bool heal = std::ranges::any_of(attack.EffectToSelf, [](const EffectParameter& p) {
        return p.EffectID == Defs::EFFECTS::HPGain || p.EffectID == Defs::EFFECTS::HPGainRatio;
    });
    // The order of this table is the order of the remarks in the row.
    const Mark marks[] = {
        {HasElement(attack, Defs::ELEMENTS::FIRE), ID::RemarkFire},
        {HasElement(attack, Defs::ELEMENTS::ICE), ID::RemarkIce},
        {HasElement(attack, Defs::ELEMENTS::THUNDER), ID::RemarkThunder},
        {HasElement(attack, Defs::ELEMENTS::CURSE), ID::RemarkCurse},
        {HasOpponent(attack, Defs::EFFECTS::poison), ID::RemarkPoison},
        {HasOpponent(attack, Defs::EFFECTS::darkness), ID::RemarkDarkness},
        {HasOpponent(attack, Defs::EFFECTS::paralyze), ID::RemarkParalyze},
        {HasOpponent(attack, Defs::EFFECTS::silence), ID::RemarkSilence},
        {HasOpponent(attack, Defs::EFFECTS::death), ID::RemarkDeath},
        {HasOpponent(attack, Defs::EFFECTS::Topple), ID::RemarkTopple},
        {penetration, ID::RemarkPenetration},
        {buff, ID::RemarkBuff},
        {debuff, ID::RemarkDebuff},
        {heal, ID::RemarkHeal},
    };
    const Defs::LANGUAGE language = english ? Defs::LANGUAGE::en : Defs::LANGUAGE::jp;
    // The words are joined with nothing between them, so any spacing has to come from the texts
    // themselves.
    for (const Mark& m : marks) {
        if (m.on) row.remarks += texts.Get(m.text, language);
    }
    return row;
}

std::vector<AttackRow> AttackRows(const Enemy& sample, const MainScreenTexts& texts, bool english, bool isNormal) {
    std::vector<AttackRow> rows;
    for (const EnemyAttackData& slot : sample.GetEnemyAttackData()) {
        const AttackParameter& attack = slot.GetAttack();
        // A skipped slot leaves no empty row, so a row's index can be lower than its slot's index.
        if (attack.ID == static_cast<int32_t>(Defs::ATTACKS::GetSerious)) continue;
        rows.push_back(MakeAttackRow(sample, attack, texts, english, isNormal));
    }
    return rows;
}

}  // namespace qb::presentation
