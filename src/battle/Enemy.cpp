/*
 * Runs an opponent: its base stats, its choice of the next attack, and the attack it delivers.
 * Construction derives the stats from the catalogue record, the active modifiers and the
 * difficulty, then fills the attack slots and makes the first choice. The choice is kept as a slot
 * index, so that it can be shown beforehand and read again when the attack is created. Cool-downs,
 * a reservation left by the previous choice, silence and the turn limit steer which slot comes
 * next. The last slot is reserved for the turn limit, so code that changes the list must keep it
 * last.
 */
#include "battle/Enemy.h"

#include <algorithm>

#include "battle/RegistFunc.h"
#include "host/services/IRandomSource.h"
#include "persistence/StoredMember.h"

namespace qb {

namespace {

using Type = ManiacManager::Type;

// A multiplier of the record's stats, as a percentage.
constexpr int32_t MANIAC_STAT_RATE = 110;
// Points are added to the attack percentage rather than multiplied in, so two of these raises make
// 120, not 121.
constexpr int32_t MANIAC_ATK_POINTS = 10;
constexpr int32_t NERF_ATK_POINTS = 20;
constexpr int32_t NERF_BALANCED_RATE = 80;
constexpr int32_t NERF_DEFENCE_50_RATE = 50;
constexpr int32_t NERF_DEFENCE_30_RATE = 70;
// The turn limit falls due after this many player actions (twice as long for special enemies).
constexpr int32_t TURN_LIMIT = 5;
constexpr int32_t TURN_LIMIT_SPECIAL = 10;

bool IsSpecial(const EnemyParameter& p) { return p.Rarity == Defs::RARITY::Special; }
// The bosses the Boss modifier strengthens: special enemies of rank 4 to 7.
bool IsSpecialRank4To7(const EnemyParameter& p) { return IsSpecial(p) && p.Rank >= 4 && p.Rank <= 7; }

// Attack and effect records are stored whole, not as catalogue numbers, so a loaded slot keeps the
// values it was saved with.
nlohmann::json ToJson(const EffectParameter& e) {
    return {{"Name", e.Name},
            {"NameEN", e.NameEN},
            {"EffectID", static_cast<int32_t>(e.EffectID)},
            {"EffectValue", e.EffectValue},
            {"EffectTime", e.EffectTime}};
}

std::string ReadText(const nlohmann::json& j, std::string_view owner, std::string_view member) {
    const auto& v = StoredMember::Get(j, owner, member);
    if (!v.is_string())
        throw DataFileError({StoredMember::Where(owner, member) + ": expected a text, found " + v.type_name()});
    return v.get<std::string>();
}

EffectParameter EffectFromJson(const nlohmann::json& j, const std::string& owner) {
    EffectParameter e;
    e.Name = ReadText(j, owner, "Name");
    e.NameEN = ReadText(j, owner, "NameEN");
    e.EffectID = StoredMember::ReadEnum<Defs::EFFECTS>(j, owner, "EffectID");
    e.EffectValue = StoredMember::ReadInt(j, owner, "EffectValue");
    e.EffectTime = StoredMember::ReadInt(j, owner, "EffectTime");
    return e;
}

nlohmann::json ToJson(const AttackParameter& a) {
    nlohmann::json elements = nlohmann::json::array();
    for (const auto e : a.Element) elements.push_back(static_cast<int32_t>(e));
    nlohmann::json toSelf = nlohmann::json::array();
    for (const auto& e : a.EffectToSelf) toSelf.push_back(ToJson(e));
    nlohmann::json toOpponent = nlohmann::json::array();
    for (const auto& e : a.EffectToOpponent) toOpponent.push_back(ToJson(e));
    return {{"Name", a.Name},
            {"NameEN", a.NameEN},
            {"Power", a.Power},
            {"Element", elements},
            {"EffectToSelf", toSelf},
            {"EffectToOpponent", toOpponent},
            {"EnableOnSilence", a.EnableOnSilence},
            {"NextAttackData", a.NextAttackData},
            {"ID", a.ID},
            {"Motion", static_cast<int32_t>(a.Motion)}};
}

// The index goes into the owner text, so an error names the exact entry, as in "EffectToSelf[1]".
std::vector<EffectParameter> EffectsFromJson(const nlohmann::json& j, const std::string& owner,
                                             std::string_view member) {
    std::vector<EffectParameter> list;
    const auto& array = StoredMember::ReadList(j, owner, member);
    for (size_t i = 0; i < array.size(); ++i)
        list.push_back(EffectFromJson(array[i], owner + "." + std::string(member) + "[" + std::to_string(i) + "]"));
    return list;
}

AttackParameter AttackFromJson(const nlohmann::json& j, const std::string& owner) {
    AttackParameter a;
    a.Name = ReadText(j, owner, "Name");
    a.NameEN = ReadText(j, owner, "NameEN");
    a.Power = StoredMember::ReadInt(j, owner, "Power");
    const auto& elements = StoredMember::ReadList(j, owner, "Element");
    for (size_t i = 0; i < elements.size(); ++i) {
        // ReadEnum reads a named member of an object, so the bare list entry is wrapped in one to
        // get the same checks.
        const nlohmann::json wrapped = {{"Element", elements[i]}};
        a.Element.push_back(StoredMember::ReadEnum<Defs::ELEMENTS>(wrapped, owner + ".Element[" + std::to_string(i) + "]",
                                                                 "Element"));
    }
    a.EffectToSelf = EffectsFromJson(j, owner, "EffectToSelf");
    a.EffectToOpponent = EffectsFromJson(j, owner, "EffectToOpponent");
    a.EnableOnSilence = StoredMember::ReadBool(j, owner, "EnableOnSilence");
    a.NextAttackData = StoredMember::ReadInt(j, owner, "NextAttackData");
    a.ID = StoredMember::ReadInt(j, owner, "ID");
    a.Motion = StoredMember::ReadEnum<Defs::BATTLE_MOTION>(j, owner, "Motion");
    return a;
}

}  // namespace

// The part shared by new and restored enemies: stats only, with HP at its maximum. The slots are
// still empty, so DecideNextAttack must not run until they are filled. The difficulty is asked for
// in the body because IsNormal reads the context member, which must be set first.
Enemy::Enemy(RestoreKey, const EnemyParameter& enemyParam, const EnemyContext& runContext)
    : context(runContext), enemyParameter(&enemyParam), ID(enemyParam.ID) {
    const bool isNormal = IsNormal();
    characterStatus.SetData(CalcBaseHP(enemyParam, isNormal, context.maniac),
                            CalcBaseATK(enemyParam, isNormal, context.maniac),
                            CalcBaseDEF(enemyParam, isNormal, context.maniac));
}

Enemy::Enemy(const EnemyParameter& enemyParam, int32_t baseRank, const EnemyContext& runContext)
    : Enemy(RestoreKey(), enemyParam, runContext) {
    BaseRank = baseRank;
    const AttackData& attacks = context.attacks;
    // The three lists run in parallel; a frequency or cool-down list shorter than the pattern
    // makes at() throw.
    for (size_t i = 0; i < enemyParam.AttackPattern.size(); ++i)
        enemyAttackData.emplace_back(attacks.At(enemyParam.AttackPattern[i]), enemyParam.AttackPatternFrequency.at(i),
                                     enemyParam.AttackPatternCoolDown.at(i));
    // The turn-limit slot comes last and is never drawn by weight.
    enemyAttackData.emplace_back(attacks.At(Defs::ATTACKS::GetSerious), 0, 0);
    // Must come before the first choice, which would otherwise be made among attacks that are
    // about to be replaced.
    ReplaceEnemyAttack(attacks);
    DecideNextAttack();
}

// Slots come from the stored data, while stats, resistances and names come from the catalogue
// record found by ID and from the current context.
std::unique_ptr<Enemy> Enemy::FromJson(const nlohmann::json& j, const EnemyData& enemies,
                                       const EnemyContext& context) {
    const int32_t id = StoredMember::ReadInt(j, "Enemy", "ID");
    // The negative test must come first, as the cast would turn a negative ID into a huge index.
    if (id < 0 || static_cast<size_t>(id) >= enemies.EnemyParameterList.size())
        throw DataFileError({"Enemy.ID: " + std::to_string(id) + " is outside EnemyData (" +
                             std::to_string(enemies.EnemyParameterList.size()) + " records)"});
    const EnemyParameter& record = enemies.EnemyParameterList[static_cast<size_t>(id)];
    auto enemy = std::make_unique<Enemy>(RestoreKey(), record, context);
    enemy->BaseRank = StoredMember::ReadInt(j, "Enemy", "BaseRank");
    const auto& slots = StoredMember::ReadList(j, "Enemy", "enemyAttackData");
    // The choice below indexes the slots and takes the last one as the turn-limit attack, so an
    // empty list cannot work.
    if (slots.empty()) throw DataFileError({"Enemy.enemyAttackData: empty, expected at least the turn-limit attack"});
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::string owner = "Enemy.enemyAttackData[" + std::to_string(i) + "]";
        const auto& slot = slots[i];
        auto attack = std::make_shared<const AttackParameter>(
            AttackFromJson(StoredMember::Get(slot, owner, "attackParameter"), owner + ".attackParameter"));
        EnemyAttackData data(std::move(attack), StoredMember::ReadInt(slot, owner, "frequency"),
                             StoredMember::ReadInt(slot, owner, "coolDownMax"));
        data.coolDownRemain = StoredMember::ReadInt(slot, owner, "coolDownRemain");
        enemy->enemyAttackData.push_back(std::move(data));
    }
    // Neither the chosen slot nor the reservation is stored, so the choice is made anew and may
    // take a random draw.
    enemy->DecideNextAttack();
    return enemy;
}

nlohmann::json Enemy::ToJson() const {
    nlohmann::json slots = nlohmann::json::array();
    for (const auto& slot : enemyAttackData)
        slots.push_back({{"attackParameter", qb::ToJson(slot.GetAttack())},
                         {"frequency", slot.frequency},
                         {"coolDownMax", slot.coolDownMax},
                         {"coolDownRemain", slot.coolDownRemain}});
    return {{"enemyAttackData", slots}, {"ID", ID}, {"BaseRank", BaseRank}};
}

// The modifiers apply one after another, and each step drops its fraction: 95 HP raised by
// EnemyStatus is 104, and the balanced nerf then makes it 83. The two raises exclude each other,
// since one skips special enemies and the other requires them.
int32_t Enemy::CalcBaseHP(const EnemyParameter& param, bool isNormal, const ManiacManager& maniac) {
    int32_t hp = param.HP;
    if (maniac.IsActive(Type::EnemyStatus) && !IsSpecial(param)) hp = hp * MANIAC_STAT_RATE / 100;
    if (maniac.IsActive(Type::Boss) && IsSpecialRank4To7(param)) hp = hp * MANIAC_STAT_RATE / 100;
    if (isNormal && param.NerfType == Defs::ENEMY_NERF_TYPE::decrease_balanced_20) hp = hp * NERF_BALANCED_RATE / 100;
    return hp;
}

// Unlike HP, all changes are gathered into one percentage and the fraction is dropped once. With
// EnemyStatus and an attack nerf on normal difficulty, p is 100 + 10 - 20 = 90, so an Atk of 55
// becomes 49.
int32_t Enemy::CalcBaseATK(const EnemyParameter& param, bool isNormal, const ManiacManager& maniac) {
    int32_t p = maniac.IsActive(Type::EnemyStatus) && !IsSpecial(param) ? 100 + MANIAC_ATK_POINTS : 100;
    if (maniac.IsActive(Type::EnemyStatus2) && !IsSpecial(param)) p += MANIAC_ATK_POINTS;
    if (maniac.IsActive(Type::Boss) && IsSpecialRank4To7(param)) p += MANIAC_ATK_POINTS;
    if (isNormal && (param.NerfType == Defs::ENEMY_NERF_TYPE::decrease_attack_20 ||
                     param.NerfType == Defs::ENEMY_NERF_TYPE::decrease_balanced_20))
        p -= NERF_ATK_POINTS;
    return param.Atk * p / 100;
}

// Defence rises with EnemyStatus2 alone; EnemyStatus and Boss leave it as it is. The nerf applies
// to the raised value: 30 becomes 33, and halved 16.
int32_t Enemy::CalcBaseDEF(const EnemyParameter& param, bool isNormal, const ManiacManager& maniac) {
    int32_t def = param.Def;
    if (maniac.IsActive(Type::EnemyStatus2) && !IsSpecial(param)) def = def * MANIAC_STAT_RATE / 100;
    if (!isNormal) return def;
    switch (param.NerfType) {
        case Defs::ENEMY_NERF_TYPE::decrease_defence_50: return def * NERF_DEFENCE_50_RATE / 100;
        case Defs::ENEMY_NERF_TYPE::decrease_balanced_20: return def * NERF_BALANCED_RATE / 100;
        case Defs::ENEMY_NERF_TYPE::decrese_defence_30: return def * NERF_DEFENCE_30_RATE / 100;
        default: return def;
    }
}

void Enemy::ReplaceEnemyAttack(const AttackData& attackData) {
    if (!context.maniac.IsActive(Type::Skill1)) return;
    for (const AttackPatturnReplace& replace : enemyParameter->ManiacReplacer) {
        // The slot is found by attack ID and overwritten in place, so the order of the slots and
        // the place of the turn-limit attack are kept. Replacements run in sequence, so a later
        // one can match an attack that an earlier one put in.
        const auto slot = std::ranges::find_if(enemyAttackData, [&](const EnemyAttackData& s) {
            return s.GetAttack().ID == static_cast<int32_t>(replace.AttackPatternReplace);
        });
        // The catalogue checks that every replacement names one of the enemy's attacks.
        if (slot == enemyAttackData.end()) continue;
        *slot = EnemyAttackData(attackData.At(replace.NewAttackPattern), replace.NewAttackPatternFreq,
                                replace.NewAttackPatternCoolDown);
    }
}

// Tests silence alone. Cool-downs are checked separately in the weighted draw, so a reserved
// attack can come up while its slot is still cooling down.
bool Enemy::IsUsableNow(const EnemyAttackData& slot, bool silenced) const {
    return slot.GetAttack().EnableOnSilence || !silenced;
}

// The turn limit wins over a reservation, and a reservation over the weighted draw. The turn-limit
// attack is taken without looking at silence or cool-downs.
void Enemy::DecideNextAttack() {
    const bool silenced = IsEffect(Defs::EFFECTS::silence);
    const auto reserved = std::ranges::find_if(enemyAttackData, [&](const EnemyAttackData& s) {
        return s.GetAttack().ID == reservedAttackData && IsUsableNow(s, silenced);
    });
    if (IsTurnLimit())
        nextAttackID = static_cast<int32_t>(enemyAttackData.size()) - 1;
    else if (reservedAttackData != 0 && reserved != enemyAttackData.end())
        nextAttackID = static_cast<int32_t>(reserved - enemyAttackData.begin());
    else
        DecideNextAttackNormal();
    // A reservation lasts for one choice: every choice, also a re-choice under silence, replaces it.
    reservedAttackData = NextAttack().NextAttackData;
}

// Forces a choice without testing cool-down or silence; the reservation is replaced just as after
// a normal choice.
void Enemy::SetNextAttack(int32_t slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= enemyAttackData.size()) throw InputWrongException();
    nextAttackID = slot;
    reservedAttackData = NextAttack().NextAttackData;
}

// Picks a ready slot with a chance proportional to its frequency. With ready slots of 50, 30 and
// 20, a draw of 60 leaves 10 after the first and falls to -20 at the second, which is chosen.
void Enemy::DecideNextAttackNormal() {
    const bool silenced = IsEffect(Defs::EFFECTS::silence);
    int32_t total = 0;
    for (const auto& slot : enemyAttackData)
        if (slot.coolDownRemain == 0 && IsUsableNow(slot, silenced)) total += slot.frequency;
    // No candidate with weight: the previous choice stands, and nothing is drawn.
    if (total <= 0) return;
    int32_t r = context.random.Range(0, total);
    for (size_t i = 0; i < enemyAttackData.size(); ++i) {
        const auto& slot = enemyAttackData[i];
        // Must skip exactly the slots left out of the total above; otherwise the chances shift and
        // the walk may end without a choice.
        if (slot.coolDownRemain != 0 || !IsUsableNow(slot, silenced)) continue;
        // A slot of frequency 0 takes nothing off, so r cannot turn negative there and the slot is
        // never picked.
        r -= slot.frequency;
        if (r < 0) {
            nextAttackID = static_cast<int32_t>(i);
            return;
        }
    }
}

// With a limit of 5, turn 5 counts only if the enemy is at full HP, turn 10 only if it has more
// than half, and turns 15, 20 and so on without condition. Special enemies follow the same pattern
// at 10, 20 and 30.
bool Enemy::IsTurnLimit() const {
    const int32_t t = context.turns.GetTurnNum();
    const int32_t limit = IsSpecial(*enemyParameter) ? TURN_LIMIT_SPECIAL : TURN_LIMIT;
    if (t == limit) return GetHP() == GetHPMax();
    // The half is rounded down: with a maximum of 51, 26 HP is enough and 25 is not.
    if (t == 2 * limit) return GetHP() > GetHPMax() / 2;
    // The lower bound keeps out turn 0, which would also divide evenly.
    return t >= 1 && t % limit == 0;
}

void Enemy::CountUpSkillTimers() {
    // Stops at 0, because the weighted draw takes a slot as ready only when its count is exactly
    // 0.
    for (auto& slot : enemyAttackData) slot.coolDownRemain = std::max(0, slot.coolDownRemain - 1);
}

// Starts the cool-down of the slot chosen at this moment, so it must run before the next choice
// moves the index. A maximum of 2 keeps the slot out of the weighted draw until CountUpSkillTimers
// has run twice.
void Enemy::OnAttack() {
    auto& slot = enemyAttackData.at(static_cast<size_t>(nextAttackID));
    slot.coolDownRemain = slot.coolDownMax;
}

const AttackParameter& Enemy::NextAttack() const {
    return enemyAttackData.at(static_cast<size_t>(nextAttackID)).GetAttack();
}

// The strength before the defender's side is considered: an attack value of 45 at power 120 gives
// 54.
int32_t Enemy::GetNextAttackDamageBase() const { return GetAtk() * NextAttack().Power / 100; }

// Draws nothing, since the attack was settled when it was chosen; the same choice can be turned
// into an attack repeatedly.
Attack Enemy::CreateAttack(IRandomSource&) {
    const AttackParameter& next = NextAttack();
    // A copy, because the removal below must not alter the slot's own record.
    std::vector<Defs::ELEMENTS> elements = next.Element;
    // On normal difficulty the attack loses its PENETRATION element, while its strength and
    // effects stay the same.
    if (IsNormal()) {
        const auto penetration = std::ranges::find(elements, Defs::ELEMENTS::PENETRATION);
        if (penetration != elements.end()) elements.erase(penetration);
    }
    return Attack(GetNextAttackDamageBase(), std::move(elements), next.EffectToOpponent, next.EffectToSelf, next.Motion,
                  next.Power > 0);
}

Defs::REGIST_STRENGTH Enemy::GetElementRegist(Defs::ELEMENTS element) const {
    switch (element) {
        case Defs::ELEMENTS::FIRE: return enemyParameter->RegistStrength_Fire;
        case Defs::ELEMENTS::ICE: return enemyParameter->RegistStrength_Ice;
        case Defs::ELEMENTS::THUNDER: return enemyParameter->RegistStrength_Thunder;
        default: return Defs::REGIST_STRENGTH::Middle;
    }
}

// Only these four statuses have a resistance in the record; other effects, buffs included, count
// as Middle.
Defs::REGIST_STRENGTH Enemy::GetEffectRegist(Defs::EFFECTS effect) const {
    switch (effect) {
        case Defs::EFFECTS::silence: return enemyParameter->RegistStrength_Silence;
        case Defs::EFFECTS::paralyze: return enemyParameter->RegistStrength_Paralyze;
        case Defs::EFFECTS::poison: return enemyParameter->RegistStrength_Poison;
        case Defs::EFFECTS::darkness: return enemyParameter->RegistStrength_Darkness;
        default: return Defs::REGIST_STRENGTH::Middle;
    }
}

int32_t Enemy::GetElementRegistValue(const std::vector<Defs::ELEMENTS>& elements) const {
    return RegistFunc::GetElementRegistValue(elements, *enemyParameter);
}

int32_t Enemy::GetEffectRegistValue(const Effect& effect) const {
    return RegistFunc::GetRegistValue(GetEffectRegist(effect.effecttype));
}

void Enemy::OnSilenced() {
    // The attack stays if silence permits it. Otherwise a new one is chosen, which requires the
    // silence effect to be stored already, as DecideNextAttack looks it up in the effects.
    if (!NextAttack().EnableOnSilence) DecideNextAttack();
}

void Enemy::ChangeHP(int32_t val, Defs::DAMAGE_TYPE damageType) {
    // Counted before the base class changes HP, because the cap needs the HP from before the hit:
    // 30 damage against 12 HP counts as 12. The statistics may be absent.
    if (context.statistics) context.statistics->DamageDealed(std::min(-val, GetHP()));
    Character::ChangeHP(val, damageType);
}

std::string Enemy::GetName(Defs::LANGUAGE language) const {
    return language == Defs::LANGUAGE::en ? enemyParameter->NameEN : enemyParameter->Name;
}

// Refers to the difficulty of the run, not to the kind of enemy; nerfs and the loss of PENETRATION
// depend on it.
bool Enemy::IsNormal() const {
    return context.maniac.GetRunDifficulty().difficulty == Defs::DIFFICULTY_TYPE::normal;
}

}  // namespace qb
