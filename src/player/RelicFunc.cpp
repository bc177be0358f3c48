/*
 * Works out what the held relics change in attack, defence, resistance, effect length, healing,
 * prices and money. The functions keep no state: they take what they need from the caller and
 * either return a result or change the character, effect or totals passed in. Rate bonuses are
 * summed, not compounded: two of 10 give 20, not 21. Where a rate or a share is applied here,
 * integer division drops the fraction.
 */
#include "player/RelicFunc.h"

#include <algorithm>

#include "battle/Character.h"
#include "battle/Effect.h"
#include "persistence/ManiacManager.h"
#include "player/PlayerObj.h"

namespace qb {

namespace {

using RELICS = Defs::RELICS;

constexpr int32_t FLAT_ATTACK_UP = 3;
constexpr int32_t FLAT_DEFENCE_UP = 3;
constexpr int32_t RATE_UP = 10;
constexpr int32_t THREE_RATE_UP = 30;
constexpr int32_t PINCH_RATE_UP = 20;
constexpr int32_t FULL_HP_DEFENCE_RATE_UP = 20;
constexpr int32_t DEBUFF_RATE_UP = 20;
constexpr int32_t HP_UP = 10;
constexpr int32_t SALE_POINTS = 20;
constexpr int32_t MANIAC_PRICE_FLOOR_BELOW = 26;  // a base price below this counts as MANIAC_PRICE_FLOOR
constexpr int32_t MANIAC_PRICE_FLOOR = 25;
constexpr int32_t MANIAC_PRICE_POINTS = 20;
constexpr int32_t AFTER_BATTLE_HEAL_DIVISOR = 10;
constexpr int32_t ROGUE_MONEY_POINTS = 10;
constexpr int32_t WARRIOR_STEP_HEAL = 2;

bool HasElement(const std::vector<Defs::ELEMENTS>& elements, Defs::ELEMENTS e) {
    return std::ranges::find(elements, e) != elements.end();
}

bool HasDebuff(const Character& chara) {
    return std::ranges::any_of(chara.GetEffects(), [](const Effect& e) { return Defs::IsDebuff(e.effecttype); });
}

int32_t CountRelics(const RelicFunc::Relics& relics, RELICS id) {
    return static_cast<int32_t>(std::ranges::count_if(relics, [&](const auto& r) { return r->GetRelicID() == id; }));
}

}  // namespace

bool RelicFunc::Holds(const Relics& relics, RELICS id) { return CountRelics(relics, id) > 0; }

bool RelicFunc::HasDigitThree(int32_t hp) {
    // Takes the digits from the right: 130 gives 0, then 13 gives 3 and the answer is true. For 0
    // or less the loop does not run and the answer is false.
    for (int32_t rest = hp; rest >= 1; rest /= 10)
        if (rest % 10 == 3) return true;
    return false;
}

// With a maximum of 30, 7 HP is a pinch (28 <= 30) and 8 HP is not (32).
bool RelicFunc::IsPinch(const Character& chara) { return 4 * chara.GetHP() <= chara.GetHPMax(); }

void RelicFunc::CalcAtk(const Character& chara, const Relics& relics, int32_t& valueAdd, int32_t& valueRate) {
    // The bonuses are added to what the caller's totals already hold. At 13 of 60 HP, two attackUp
    // add 6 flat points, while three_attackUp (digit 3) and pinch_attackUp (52 <= 60) together add
    // 50 rate points.
    for (const auto& relic : relics) {
        switch (relic->GetRelicID()) {
            case RELICS::attackUp: valueAdd += FLAT_ATTACK_UP; break;
            case RELICS::attackUpRate: valueRate += RATE_UP; break;
            case RELICS::three_attackUp:
                if (HasDigitThree(chara.GetHP())) valueRate += THREE_RATE_UP;
                break;
            case RELICS::pinch_attackUp:
                if (IsPinch(chara)) valueRate += PINCH_RATE_UP;
                break;
            case RELICS::debuff_attackUp:
                if (HasDebuff(chara)) valueRate += DEBUFF_RATE_UP;
                break;
            default: break;
        }
    }
}

void RelicFunc::CalcDef(const Character& chara, const Relics& relics, int32_t& valueAdd, int32_t& valueRate) {
    for (const auto& relic : relics) {
        switch (relic->GetRelicID()) {
            case RELICS::defenceUp: valueAdd += FLAT_DEFENCE_UP; break;
            case RELICS::defenceUpRate: valueRate += RATE_UP; break;
            case RELICS::hpMax_defenceUp:
                // Full HP is required: a single missing point loses the whole bonus.
                if (chara.GetHP() == chara.GetHPMax()) valueRate += FULL_HP_DEFENCE_RATE_UP;
                break;
            default: break;
        }
    }
}

int32_t RelicFunc::CalcElementRegistValue(const Character& chara, const Relics& relics,
                                          const std::vector<Defs::ELEMENTS>& elements) {
    using Defs::ELEMENTS;
    // Reduced to flags first, so an element listed twice still counts once per relic.
    const bool fire = HasElement(elements, ELEMENTS::FIRE);
    const bool ice = HasElement(elements, ELEMENTS::ICE);
    const bool thunder = HasElement(elements, ELEMENTS::THUNDER);
    const bool curse = HasElement(elements, ELEMENTS::CURSE);
    // Guards and curses cancel out, and the sum may go below zero: against FIRE and ICE,
    // fireRegist with curse_ice gives 0, and curse_ice alone gives -1.
    int32_t value = 0;
    for (const auto& relic : relics) {
        switch (relic->GetRelicID()) {
            case RELICS::fireRegist: value += fire ? 1 : 0; break;
            case RELICS::iceRegist: value += ice ? 1 : 0; break;
            case RELICS::thunderRegist: value += thunder ? 1 : 0; break;
            case RELICS::curse_fire: value -= fire ? 1 : 0; break;
            case RELICS::curse_ice: value -= ice ? 1 : 0; break;
            case RELICS::curse_thunder: value -= thunder ? 1 : 0; break;
            // Two different relics with the same rule, so holding both gives 2 against CURSE.
            case RELICS::curseRegist:
            case RELICS::priest: value += curse ? 1 : 0; break;
            case RELICS::cursed_skull: value -= curse ? 1 : 0; break;
            // Once, however many of the three elements the list holds.
            case RELICS::pinch_elementRegist:
                if (IsPinch(chara) && (fire || ice || thunder)) value += 1;
                break;
            default: break;
        }
    }
    return value;
}

int32_t RelicFunc::GetEffectRegistValue(const Character&, const Relics& relics, Defs::EFFECTS effect) {
    switch (effect) {
        // Copies add up: two poisonRegist give 2 against poison.
        case Defs::EFFECTS::silence: return CountRelics(relics, RELICS::silenceRegist);
        case Defs::EFFECTS::paralyze: return CountRelics(relics, RELICS::paralyzeRegist);
        case Defs::EFFECTS::poison: return CountRelics(relics, RELICS::poisonRegist);
        case Defs::EFFECTS::darkness: return CountRelics(relics, RELICS::darknessRegist);
        default: return 0;
    }
}

void RelicFunc::OnGetEffect(Character& chara, const Relic& relic) {
    if (relic.GetRelicID() == RELICS::hpUp) chara.ChangeHPMax(HP_UP);
}

int32_t RelicFunc::GetFixedPrice(const Character&, const Relics& relics, const PlayerObj& playerObj,
                                 const ManiacManager& maniac) {
    int32_t price = playerObj.GetPrice();
    // Starts from the full price as 100. One getSale makes it 80, so a price of 50 becomes 40.
    int32_t rate = 100 - SALE_POINTS * CountRelics(relics, RELICS::getSale);
    if (maniac.IsActive(ManiacManager::Type::ItemValue)) {
        // The floor is applied to the base price, before the rate. A price of 10 becomes 25 and,
        // at rate 120, costs 30; with one getSale the rate is 100 and it costs 25.
        if (price < MANIAC_PRICE_FLOOR_BELOW) price = MANIAC_PRICE_FLOOR;
        rate += MANIAC_PRICE_POINTS;
    }
    // Multiplied before dividing, so the fraction is lost just once, at the end: 33 at rate 80 is
    // 2640 / 100 = 26.
    return price * rate / 100;
}

void RelicFunc::CheckAfterBattleEffect(Character& chara, const Relics& relics) {
    // A copy: healing tells observers, who must not be able to change the list being walked.
    const Relics held = relics;
    // Each copy heals in a call of its own and the tenth is rounded down every time: with a
    // maximum of 45, two copies heal 4 and 4, not 9.
    for (const auto& relic : held)
        if (relic->GetRelicID() == RELICS::afterBattleRegan)
            chara.ChangeHPFor(ICharacterEventListener::HPCause::relic, chara.GetHPMax() / AFTER_BATTLE_HEAL_DIVISOR,
                              Defs::DAMAGE_TYPE::heal);
}

void RelicFunc::FixSkillTime(const Character&, const Relics& relics, Effect& effect) {
    int32_t t = effect.GetEffectTime();
    for (const auto& relic : relics) {
        if (relic->GetRelicID() == RELICS::buffPlusOneTurn && Defs::IsBuff(effect.effecttype)) t += 1;
        // The lower bound holds after each relic, so three copies take a debuff of 3 turns to 2,
        // then 1, then leave it at 1.
        if (relic->GetRelicID() == RELICS::debuffMinusOneTurn && Defs::IsDebuff(effect.effecttype)) t = std::max(1, t - 1);
    }
    effect.SetEffectTime(t);
}

int32_t RelicFunc::GainFixedMoney(int32_t money, const Relics& relics) {
    // One rogue turns 15 into 15 * 110 / 100 = 16, and two turn it into 18.
    const int32_t rate = 100 + ROGUE_MONEY_POINTS * CountRelics(relics, RELICS::rogue);
    return money * rate / 100;
}

int32_t RelicFunc::GainHPOnMove(const Relics& relics) {
    // Asks whether one is held, not how many, so a second warrior adds nothing.
    return Holds(relics, RELICS::warrior) ? WARRIOR_STEP_HEAL : 0;
}

}  // namespace qb
