/*
 * Works out a combatant's attack, defence, damage taken and resistances from its status,
 * equipment, effects and relics, and applies changes to its HP, effects and gear. These numbers
 * are computed at each request, while CheckSkillEffects stores the ability to act and the slip
 * damage. A loss of HP runs through ChangeHP, where an immortal effect or an unspent phoenix can
 * step in before the death listener is told. Observers hear of changes through NotifyChange;
 * AddSkillEffect and the clear methods for buffs and statuses leave that call to their caller.
 */
#include "battle/Character.h"

#include <algorithm>
#include <cmath>

#include "battle/ICharacterDeathListener.h"
#include "battle/ICharacterObserver.h"
#include "battle/ICharacterRescueListener.h"
#include "battle/RegistFunc.h"
#include "host/services/IRandomSource.h"
#include "persistence/StoredMember.h"
#include "player/RelicFunc.h"
#include "rules/InputWrongException.h"
#include "rules/RuleMath.h"

namespace qb {

namespace {

// Debuffs can at most halve attack or defence.
constexpr int32_t RATE_FLOOR = 50;
constexpr int32_t PERCENT = 100;

// Both inputs are clamped before the multiplication, and the division drops the fraction: an add
// of 15 at a rate of 30 gives 15 * 50 / 100 = 7.
int32_t ApplyRate(int32_t add, int32_t rate) { return std::max(add, 0) * std::max(rate, RATE_FLOOR) / PERCENT; }

// The share of HP left, cubed, in single precision; 0 for a character without a maximum.
float HPRatioCubed(int32_t hp, int32_t hpMax) {
    if (hpMax <= 0) return 0.0f;
    const float ratio = static_cast<float>(hp) / static_cast<float>(hpMax);
    return static_cast<float>(std::pow(static_cast<double>(ratio), 3.0));
}

}  // namespace

Character::Character() : characterEquips(Defs::PLAYER_EQUIP_MAX, std::make_shared<Equip>()) {}

// ---------------------------------------------------------------- stats

int32_t Character::GetAtk() const {
    // Flat amounts and percentages are gathered apart, so the order of the effects does not
    // matter: a sum of 20 with +30 and -10 percent gives 20 * 120 / 100 = 24.
    int32_t add = characterStatus.GetATK() + characterSkillEffect.Stacks.GetAttackCorrection();
    for (const auto& obj : characterEquips.GetItems())
        if (const auto* equip = ObjAs<Equip>(obj.get()); equip && equip->IsValid()) add += equip->GetAtk();
    int32_t rate = PERCENT;
    int32_t strength = 0;
    int32_t adversity = 0;
    for (const auto& e : GetEffects()) {
        switch (e.effecttype) {
            case Defs::EFFECTS::attackUp: add += e.effectvalue; break;
            case Defs::EFFECTS::attackDown: add -= e.effectvalue; break;
            case Defs::EFFECTS::attackUpRatio: rate += e.effectvalue; break;
            case Defs::EFFECTS::attackDownRatio: rate -= e.effectvalue; break;
            // Several of either do not add up: the largest counts.
            case Defs::EFFECTS::Strength: strength = std::max(strength, e.effectvalue); break;
            case Defs::EFFECTS::Adversity: adversity = std::max(adversity, e.effectvalue); break;
            default: break;
        }
    }
    const int32_t hp = characterStatus.GetHP();
    const int32_t hpMax = characterStatus.GetHPMax();
    // Strength fades with the cube of the HP share. At half HP a value of 40 gives 0.125 * 40 = 5,
    // so a rate of 120 becomes 126. It multiplies the summed rate and so has to follow the loop.
    if (strength > 0) {
        const int32_t g = RoundHalfEven(HPRatioCubed(hp, hpMax) * static_cast<float>(strength));
        rate = rate * (g + PERCENT) / PERCENT;
    }
    // Adversity grows as HP is lost: with 25 of 100 HP a value of 40 gives 30, and a rate of 120
    // becomes 156. The test of hpMax prevents a division by zero.
    if (adversity > 0 && hpMax > 0) {
        const float y = static_cast<float>(adversity) * static_cast<float>(hpMax - hp) / static_cast<float>(hpMax);
        const int32_t h = RoundHalfEven(y);
        rate = rate * (h + PERCENT) / PERCENT;
    }
    RelicFunc::CalcAtk(*this, GetCharacterRelics(), add, rate);
    return ApplyRate(add, rate);
}

int32_t Character::GetDef() const {
    int32_t add = characterStatus.GetDEF() + characterSkillEffect.Stacks.GetDefCorrection();
    for (const auto& obj : characterEquips.GetItems())
        if (const auto* equip = ObjAs<Equip>(obj.get()); equip && equip->IsValid()) add += equip->GetDef();
    int32_t rate = PERCENT;
    for (const auto& e : GetEffects()) {
        switch (e.effecttype) {
            case Defs::EFFECTS::defenceUp: add += e.effectvalue; break;
            case Defs::EFFECTS::defenceDown: add -= e.effectvalue; break;
            case Defs::EFFECTS::defenceUpRatio: rate += e.effectvalue; break;
            case Defs::EFFECTS::defenceDownRatio: rate -= e.effectvalue; break;
            // The posture decides alone: nothing before or after it, no relic and no floor.
            case Defs::EFFECTS::DefPosture: return GetAtk() * e.effectvalue / PERCENT;
            default: break;
        }
    }
    RelicFunc::CalcDef(*this, GetCharacterRelics(), add, rate);
    return ApplyRate(add, rate);
}

// ---------------------------------------------------------------- damage and resistance

Attack Character::CreateAttack(IRandomSource& random) {
    std::vector<EffectParameter> onHit;
    for (const auto& obj : characterEquips.GetItems())
        if (const auto* equip = ObjAs<Equip>(obj.get()); equip && equip->IsValid())
            equip->AddOnHitEffectList(onHit, random);
    return Attack(GetAtk(), {}, std::move(onHit), {}, Defs::BATTLE_MOTION::slash, true);
}

int32_t Character::CalcDamage(const Attack& attack) const {
    // Nothing is changed here, the damage is just worked out. Resistance scales the strength
    // before defence is taken off; the other way round it would scale the defence as well.
    const int32_t factor = RegistFunc::RegistValueToDamagePercent(GetElementRegistValue(attack.elements));
    int32_t d = attack.strength * factor / Defs::REGIST_BASE;
    if (!attack.HasElement(Defs::ELEMENTS::PENETRATION)) d -= GetDef();
    const auto fixed = std::ranges::find(attack.additionalEffectToOpponent, Defs::EFFECTS::damage, &EffectParameter::EffectID);
    // The first fixed damage replaces the result of resistance and defence altogether, but the
    // limits below still hold for it.
    if (fixed != attack.additionalEffectToOpponent.end()) d = fixed->EffectValue;
    int32_t limit = d;
    for (const auto& e : GetEffects())
        if (e.effecttype == Defs::EFFECTS::DarkLordAura) limit = e.effectvalue;  // the last one counts
    // With 10 HP left an immortal character takes 9 of a blow of 25. A lower aura limit stays in
    // force, since the smaller of the two counts.
    if (IsEffect(Defs::EFFECTS::immortal)) limit = std::min(limit, GetHP() - 1);
    // The inner minimum is needed because an aura of 20 must not raise a blow of 8. The floor of
    // zero keeps a blow weaker than the defence from turning into healing.
    return std::max(std::min(d, limit), 0);
}

int32_t Character::GetElementRegistValue(const std::vector<Defs::ELEMENTS>& elements) const {
    int32_t sum = 0;
    for (const auto e : elements)
        sum += RegistFunc::GetElementRegistValue(*this, e, characterEquips.GetItems(), GetEffects());
    return sum;
}

int32_t Character::GetEffectRegistValue(const Effect& effect) const {
    int32_t sum = 0;
    for (const auto& obj : characterEquips.GetItems())
        if (const auto* equip = ObjAs<Equip>(obj.get()); equip && equip->IsValid())
            sum += RegistFunc::GetRegistValue(equip->GetEffectRegist(effect.effecttype));
    return sum + RelicFunc::GetEffectRegistValue(*this, GetCharacterRelics(), effect.effecttype);
}

int32_t Character::GetElementDamageRate(const std::vector<Defs::ELEMENTS>& elements) const {
    return RegistFunc::RegistValueToDamagePercent(GetElementRegistValue(elements));
}

int32_t Character::GetEffectRate(const Effect& effect) const {
    return RegistFunc::RegistValueToEffectPercent(GetEffectRegistValue(effect));
}

// ---------------------------------------------------------------- HP

void Character::ChangeHP(int32_t val, Defs::DAMAGE_TYPE damageType) {
    const int32_t from = characterStatus.GetHP();
    const auto cause = namedCause.value_or(ICharacterEventListener::CauseOf(damageType));
    characterStatus.ChangeHP(val);
    if (characterStatus.GetHP() > 0) {
        TellHP(from, cause);
        NotifyChange();
        return;
    }
    // Asked before the phoenix, so an immortal character does not spend the relic. The event
    // listener hears a single step, from the old HP to the rescued value.
    if (IsEffect(Defs::EFFECTS::immortal)) {
        characterStatus.ChangeHP(1);
        TellHP(from, cause);
        ShowRescue(true);
        return;
    }
    // Only the first phoenix is looked at: once it is spent, a second one does not save.
    const auto& relics = GetCharacterRelics();
    const auto phoenix = std::ranges::find_if(relics, [](const auto& r) { return r->GetRelicID() == Defs::RELICS::phoenix; });
    if (phoenix != relics.end() && (*phoenix)->GetRemainEffect()) {
        // Two reports go out: the fall with its own cause, then the rise from 0 with the relic as
        // cause. This relies on the status holding HP at 0 after the loss. Half the maximum is
        // rounded up, so 25 gives 13.
        TellHP(from, cause);
        (*phoenix)->SetUsed();
        characterStatus.ChangeHP((characterStatus.GetHPMax() + 1) / 2);
        TellHP(0, ICharacterEventListener::HPCause::relic);
        ShowRescue(false);
        return;
    }
    TellHP(from, cause);
    if (deathListener) deathListener->OnDead(*this, damageType);
    NotifyChange();
}

// The cause holds while the call runs, so a further ChangeHP made by a listener meanwhile carries
// it too. It is cleared on an exception as well, or the next unrelated change would inherit it.
void Character::ChangeHPFor(ICharacterEventListener::HPCause cause, int32_t val, Defs::DAMAGE_TYPE damageType) {
    namedCause = cause;
    try {
        ChangeHP(val, damageType);
    } catch (...) {
        namedCause.reset();
        throw;
    }
    namedCause.reset();
}

void Character::TellHP(int32_t from, ICharacterEventListener::HPCause cause) {
    if (eventListener && from != characterStatus.GetHP()) eventListener->OnHPChange(*this, from, characterStatus.GetHP(), cause);
}

void Character::ShowRescue(bool immortal) {
    if (!rescueListener) return;
    if (immortal)
        rescueListener->CreateImmortalEffect(IsPlayer());
    else
        rescueListener->CreateReviveEffect(IsPlayer());
}

void Character::ChangeHPMax(int32_t val) {
    const int32_t fromMax = characterStatus.GetHPMax();
    const int32_t fromHP = characterStatus.GetHP();
    characterStatus.ChangeHPMax(val);
    if (eventListener && fromMax != characterStatus.GetHPMax())
        eventListener->OnHPMaxChange(*this, fromMax, characterStatus.GetHPMax(), fromHP, characterStatus.GetHP());
    // Running out of HP this way is not treated as a death: neither a rescue nor the death
    // listener is asked. The status has already changed when the exception leaves.
    if (characterStatus.GetHP() <= 0) throw InputWrongException();
    NotifyChange();
}

// ---------------------------------------------------------------- acting and turn values

void Character::CheckSkillEffects() {
    // Both values are rebuilt at each call and stand until the next one. Poisons are rounded one
    // by one: with a SLIP_RATIO of 10 and a maximum of 25 each gives 2, so two of them give 4, not
    // 5.
    _canAct = true;
    _slipDamage = 0;
    for (const auto& e : GetEffects()) {
        if (e.effecttype == Defs::EFFECTS::paralyze || e.effecttype == Defs::EFFECTS::Topple ||
            e.effecttype == Defs::EFFECTS::Stun)
            _canAct = false;
        // The poison's own value plays no part: a tenth of the maximum, halves to even.
        if (e.effecttype == Defs::EFFECTS::poison)
            _slipDamage += RoundHalfEven(static_cast<float>(characterStatus.GetHPMax() * Defs::SLIP_RATIO) / 100.0f);
    }
    NotifyChange();
}

// Looks at the effects as they are now, unlike _canAct, which keeps the answer of the last
// CheckSkillEffects.
bool Character::canActNext() const {
    return !IsEffect(Defs::EFFECTS::paralyze) && !IsEffect(Defs::EFFECTS::Topple) && !IsEffect(Defs::EFFECTS::Stun);
}

int32_t Character::SumEffectValues(Defs::EFFECTS type) const {
    int32_t sum = 0;
    for (const auto& e : GetEffects())
        if (e.effecttype == type) sum += e.effectvalue;
    return sum;
}

int32_t Character::GetAccuracy() const { return std::max(0, 100 - SumEffectValues(Defs::EFFECTS::darkness)); }

int32_t Character::GetDodgeRate() const { return std::max(0, SumEffectValues(Defs::EFFECTS::dodgeUp)); }

// ---------------------------------------------------------------- effects

void Character::AddSkillEffect(Effect effect) {
    Effect* stored = characterSkillEffect.AddSkillEffect(effect);
    // The relic step changes the stored effect itself; a dropped one changes nothing.
    RelicFunc::FixSkillTime(*this, GetCharacterRelics(), stored ? *stored : effect);
    if (eventListener && stored) eventListener->OnEffectStored(*this, *stored);
    // Also when the silence was just dropped: an enemy re-chooses its next attack either way.
    if (effect.effecttype == Defs::EFFECTS::silence) OnSilenced();
}

bool Character::TryAddSkillEffect(const Effect& effect, const std::vector<Defs::ELEMENTS>& elements,
                                  IRandomSource& random) {
    // The first failed roll ends the attempt: resistance to the effect, then to the elements, then
    // Topple's own chance. With an even chance on each of the first two, a quarter gets past them.
    const int32_t r1 = random.Range(0, Defs::REGIST_BASE);
    if (r1 >= RegistFunc::RegistValueToEffectPercent(GetEffectRegistValue(effect))) return false;
    const int32_t r2 = random.Range(0, Defs::REGIST_BASE);
    if (r2 >= RegistFunc::RegistValueToDamagePercent(GetElementRegistValue(elements))) return false;
    // Drawn for each effect that gets this far, not just for Topple, so moving it into the test
    // would shift later rolls. Topple's value is its chance: 30 fails at a roll of 31 and holds at
    // 30.
    const int32_t r3 = random.Range(0, 100);
    if (effect.effecttype == Defs::EFFECTS::Topple && effect.effectvalue < r3) return false;
    AddSkillEffect(effect);
    NotifyChange();
    return true;
}

void Character::ClearSkillEffects() {
    characterSkillEffect.ClearSkillEffects();
    NotifyChange();
}

void Character::RefleshTurn() {
    const auto& effects = GetEffects();
    // Settled before the countdown below, so an immortal effect in its last turn still protects.
    // The answer is kept as a bool because ChangeHP may reach listeners that change the effects.
    const bool deathDue = std::ranges::any_of(
        effects, [](const Effect& e) { return e.effecttype == Defs::EFFECTS::death && e.GetEffectTime() < 2; });
    if (deathDue) ChangeHP(-GetHP(), Defs::DAMAGE_TYPE::death);
    std::erase_if(GetEffects(), [this](Effect& e) {
        // PassTurn counts the effect down as part of the test, which works because erase_if asks
        // once per element. A handler of OnEffectRanOut must not add or remove effects, as the
        // list is being compacted.
        if (e.PassTurn() > 0) return false;
        if (eventListener) eventListener->OnEffectRanOut(*this, e);
        return true;
    });
    NotifyChange();
}

bool Character::IsEffect(Defs::EFFECTS type) const {
    return std::ranges::any_of(GetEffects(), [&](const Effect& e) { return e.effecttype == type; });
}

void Character::ClearEffectsWhere(bool (*inList)(Defs::EFFECTS)) {
    std::erase_if(GetEffects(), [&](const Effect& e) { return inList(e.effecttype); });
}

void Character::clearDebuff() { ClearEffectsWhere(Defs::IsDebuff); }
void Character::clearBuff() { ClearEffectsWhere(Defs::IsBuff); }
void Character::clearGoodStatus() { ClearEffectsWhere(Defs::IsGoodStatus); }
void Character::clearBadStatus() { ClearEffectsWhere(Defs::IsBadStatus); }

// ---------------------------------------------------------------- equipment

std::shared_ptr<Equip> Character::GetEquip(int32_t index) const {
    if (index < 0 || index >= Defs::PLAYER_EQUIP_MAX || index >= characterEquips.Count()) throw InputWrongException();
    return ObjAs<Equip>(characterEquips.At(index));
}

void Character::AddEquip(std::shared_ptr<Equip> equipGet) {
    characterEquips.Add(std::move(equipGet));
    NotifyChange();
}

void Character::ReplaceEquip(std::shared_ptr<Equip> equipGet, const Equip* equipDiscard) {
    characterEquips.Replace(std::move(equipGet), equipDiscard);
    NotifyChange();
}

// ---------------------------------------------------------------- relics

void Character::AddRelic(std::shared_ptr<Relic> relic) {
    // Comes before the push, so the relic is not yet in the list while OnGetEffect runs, and the
    // pointer has not been moved away. It must not be null.
    RelicFunc::OnGetEffect(*this, *relic);
    characterRelics.GetItems().push_back(std::move(relic));
    NotifyChange();
}

void Character::RemoveRelic(Defs::RELICS relic) {
    std::erase_if(characterRelics.GetItems(), [&](const auto& r) { return r->GetRelicID() == relic; });
    NotifyChange();
}

// ---------------------------------------------------------------- observers

void Character::AddObserver(ICharacterObserver* observer) { observers.push_back(observer); }

// One registration goes per call, so an observer added twice has to be removed twice; an unknown
// one is ignored.
void Character::RemoveObserver(ICharacterObserver* observer) {
    const auto it = std::ranges::find(observers, observer);
    if (it != observers.end()) observers.erase(it);
}

void Character::NotifyChange() {
    // A copy, so an observer may add or remove observers while being told.
    const auto current = observers;
    // An observer removed by another during the round is still told from the copy, so it has to
    // outlive the round.
    for (auto* observer : current) observer->OnDataChange(*this);
}

// ---------------------------------------------------------------- stored form

void Character::WriteCharacterMembers(nlohmann::json& j) const {
    // The names are the keys ReadCharacterMembers looks up, so the two change together. The stored
    // turn values come back without another CheckSkillEffects; observers and listeners are not
    // written.
    j["characterSkillEffect"] = characterSkillEffect.ToJson();
    j["characterStatus"] = characterStatus.ToJson();
    j["characterEquips"] = characterEquips.ToJson();
    j["characterRelics"] = characterRelics.ToJson();
    j["_canAct"] = _canAct;
    j["_slipDamage"] = _slipDamage;
}

void Character::ReadCharacterMembers(const nlohmann::json& j, const EquipData& equips, const RelicData& relics) {
    constexpr const char* owner = "Character";
    // The members are replaced one after the other, so an exception midway leaves the earlier ones
    // already new. Observers are not told of the load.
    characterSkillEffect = CharacterEffect::FromJson(StoredMember::Get(j, owner, "characterSkillEffect"));
    characterStatus = CharacterStatus::FromJson(StoredMember::Get(j, owner, "characterStatus"));
    characterEquips = PlayerObjContainer::FromJson(StoredMember::Get(j, owner, "characterEquips"), Defs::PLAYER_EQUIP_MAX,
                                                 "Character.characterEquips", [&](const nlohmann::json& slot) {
        return std::make_shared<Equip>(Equip::FromJson(slot, equips));
    });
    characterRelics = PlayerRelicContainer::FromJson(StoredMember::Get(j, owner, "characterRelics"), relics);
    _canAct = StoredMember::ReadBool(j, owner, "_canAct");
    _slipDamage = StoredMember::ReadInt(j, owner, "_slipDamage");
}

}  // namespace qb
