/*
 * Picks a bot's next action by scoring what is on offer and taking the best. Choose answers
 * pending picks first, then lets the game state lead to the scoring for battles, doors, rewards,
 * shops or events. The scores rest on two shared foundations: a forecast of a fight by plain
 * blows, and a point scale on which equipment, skills, items, relics and growth can be compared.
 * One flag, refusedPick, carries over between calls and keeps the bot from reopening a pick it has
 * just cancelled. Helpers answer NONE when they find nothing, and Choose then falls back to an
 * arbitrary action.
 */
#include "play/GreedyPolicy.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "battle/Attack.h"
#include "battle/Enemy.h"
#include "dungeon/DungeonEventEnemy.h"
#include "dungeon/DungeonEventRandom.h"
#include "dungeon/DungeonEventShop.h"
#include "dungeon/DungeonEventTreasure.h"
#include "events/ChoiceDisenchantSkull.h"
#include "events/ChoiceElementalBlood.h"
#include "events/ChoiceElementalCurse.h"
#include "events/ChoiceElementalMoney.h"
#include "events/ChoiceExercise.h"
#include "events/ChoiceFountainDraw.h"
#include "events/ChoiceFountainDrink.h"
#include "events/ChoiceGetCursedSkull.h"
#include "events/ChoiceGetMoney.h"
#include "events/ChoiceGetRustyTreasure.h"
#include "events/ChoiceGetRustyTreasureGood.h"
#include "events/ChoiceGuardianBattle.h"
#include "events/ChoiceGuardianTresureGet.h"
#include "events/ChoiceHeal.h"
#include "events/ChoiceInspiration.h"
#include "events/ChoiceLeave.h"
#include "events/ChoiceOpenTresure.h"
#include "events/ChoiceStoneFall.h"
#include "events/ChoiceStoneFallBlock.h"
#include "events/ChoiceThink.h"
#include "events/ChoiceTreasurePoisonLarge.h"
#include "events/ChoiceTreasurePoisonSmall.h"
#include "events/ChoiceUnbush.h"
#include "events/ChoiceUnbushDodge.h"
#include "play/PlaySession.h"
#include "player/Equip.h"
#include "player/Item.h"
#include "player/Relic.h"
#include "player/Skill.h"
#include "player/StatusChange.h"

namespace qb::play {

namespace {

using Actions = std::vector<PlayAction>;
using EFFECTS = Defs::EFFECTS;
// The largest size_t, which cannot be a real index into the actions.
constexpr size_t NONE = static_cast<size_t>(-1);
// Start value when searching for the highest score: about -537 million, far below the scores
// computed here, yet with room before int32 would underflow.
constexpr int32_t NEVER = std::numeric_limits<int32_t>::min() / 4;

// Matches the whole id. Callers must test for NONE before they use the result as an index.
size_t Find(const Actions& actions, std::string_view id) {
    const auto it = std::ranges::find(actions, id, &PlayAction::id);
    return it == actions.end() ? NONE : static_cast<size_t>(it - actions.begin());
}

size_t FirstWithPrefix(const Actions& actions, std::string_view prefix) {
    const auto it = std::ranges::find_if(actions, [&](const PlayAction& a) { return a.id.starts_with(prefix); });
    return it == actions.end() ? NONE : static_cast<size_t>(it - actions.begin());
}

// The number after the last colon of an action id ("replace:skill:2" → 2).
int32_t SlotOf(const std::string& id) { return std::stoi(id.substr(id.rfind(':') + 1)); }

// Rounded down, so 20 of 60 gives 33. A maximum of 0 gives 0 instead of a division by zero.
int32_t Percent(int32_t part, int32_t whole) { return whole > 0 ? part * 100 / whole : 0; }

// Damage weighted by the chance to hit: 30 at 80 percent counts as 24. The clamp keeps an accuracy
// above 100 from counting as more than one hit.
int32_t Expected(const DamageForeseeData& preview) {
    return preview.damageAmount * std::clamp(preview.accuracyPercentage, 0, 100) / 100;
}

// Poison takes about a tenth of the maximum HP at every turn's end.
int32_t PoisonSlip(const Character& c) { return c.IsEffect(EFFECTS::poison) ? std::max(1, c.GetHPMax() / 10) : 0; }

bool HasBadStatus(const Character& c) {
    return c.IsEffect(EFFECTS::poison) || c.IsEffect(EFFECTS::paralyze) || c.IsEffect(EFFECTS::silence) ||
           c.IsEffect(EFFECTS::darkness);
}

// The skill uses spent and not yet recovered, over every skill held.
int32_t MissingUses(const Player& player, const ManiacManager& maniac) {
    // A skill with 2 of 5 uses left adds 3; a slot without a valid skill adds nothing.
    int32_t missing = 0;
    for (const auto& obj : player.GetPlayerSkills().GetItems())
        if (const auto* s = dynamic_cast<const Skill*>(obj.get()); s && s->IsValid())
            missing += s->GetTimesOfUseMax(maniac) - s->GetTimesOfUse();
    return missing;
}

// ---------------------------------------------------------------- what things are worth to the bot
// In points: one point of ATK or DEF is worth about three, one point of maximum HP about one.

int32_t RegistWorth(Defs::REGIST_STRENGTH s) {
    switch (s) {
        case Defs::REGIST_STRENGTH::Immune: return 5;
        case Defs::REGIST_STRENGTH::Strong: return 3;
        case Defs::REGIST_STRENGTH::Middle: return 0;
        case Defs::REGIST_STRENGTH::Weak: return -3;
    }
    // A value outside the four cases counts as neutral, like Middle.
    return 0;
}

int32_t EquipWorth(const Equip& equip) {
    if (!equip.IsValid()) return 0;
    const EquipParameter& p = *equip.GetParameter();
    // ATK 5, DEF 2 and one on-hit effect give 21 + 2 = 23; one Strong resistance with the rest at
    // Middle makes it 26.
    int32_t worth = 3 * (p.Atk + p.Def) + 2 * static_cast<int32_t>(p.OnHitEffect.size());
    for (const auto s : {p.RegistStrength_Fire, p.RegistStrength_Ice, p.RegistStrength_Thunder, p.RegistStrength_Curse,
                         p.RegistStrength_Silence, p.RegistStrength_Paralyze, p.RegistStrength_Poison,
                         p.RegistStrength_Darkness})
        worth += RegistWorth(s);
    return worth;
}

int32_t SkillWorth(const Skill& skill, const ManiacManager& maniac, bool owned) {
    if (!skill.IsValid()) return 0;
    const SkillParameter& p = *skill.GetSkillParameter();
    // Rank 3, 5 uses, one effect and a Power of 150 give 12 + 5 + 1 + 3 = 21.
    int32_t worth = 4 * p.Rank + p.TimesOfUse + static_cast<int32_t>(p.EffectToSelf.size() + p.EffectToOpponent.size());
    if (p.Power >= 150) worth += 3;
    // A spent skill is worth less until a rest brings it back.
    if (owned) {
        // At least 1, because it is the divisor below. The worth runs from all of it with every
        // use left to half with none: a worth of 20 with 1 of 4 uses left gives 20 * 5 / 8 = 12.
        const int32_t max = std::max(1, skill.GetTimesOfUseMax(maniac));
        worth = worth * (max + skill.GetTimesOfUse()) / (2 * max);
    }
    return worth;
}

// The same effect types for which HealOf returns an amount; a healing type added to one must be
// added to the other.
bool IsHealing(int32_t effectType) { return effectType == 1 || effectType == 23 || effectType == 27 || effectType == 28; }

// The HP one use would bring back now.
int32_t HealOf(const ActivationParameter& item, const Player& player) {
    // Caps the healing below, so an item is not credited with HP that would go to waste.
    const int32_t missing = std::max(0, player.GetHPMax() - player.GetHP());
    switch (item.EffectType) {
        case 1: return std::min(missing, item.EffectValue1);
        case 23: return std::min(missing, player.GetHPMax() / 10);
        case 27: return std::min(missing, player.GetHPMax() * 30 / 100);
        case 28: return missing;
        default: return 0;
    }
}

// A hurt adventurer values healing by what it would heal.
int32_t ItemWorth(const Item& item, const Player& player) {
    if (!item.IsValid()) return 0;
    const ActivationParameter& p = *item.GetParameter();
    // Healing has a flat 6 points even at full HP, so it is still worth carrying. Rank 2 with 24
    // HP to bring back gives 8 + 6 + 8 = 22.
    return 4 * p.Rank + (IsHealing(p.EffectType) ? 6 : 0) + (p.EffectType == 50 ? 4 : 0) + HealOf(p, player) / 3;
}

int32_t RelicWorth(const Relic& relic) {
    switch (relic.GetRelicID()) {
        // A negative worth means these four are not picked as rewards or goods, where a gain must
        // be above 0.
        case Defs::RELICS::cursed_skull:
        case Defs::RELICS::curse_fire:
        case Defs::RELICS::curse_ice:
        case Defs::RELICS::curse_thunder: return -10;
        default: return 20;
    }
}

int32_t GrowthWorth(const StatusChange& growth, const Player& player) {
    const StatusData& s = growth.statusData;
    // Maximum HP also heals: worth more to a hurt adventurer.
    const int32_t hpWeight = Percent(player.GetHP(), player.GetHPMax()) < 50 ? 3 : 2;
    // Above half HP, 10 maximum HP and 1 ATK give 20 / 2 + 3 = 13; below half, the same growth
    // gives 30 / 2 + 3 = 18. Ten coins count as one point.
    return (hpWeight * s.HPMax + s.HP) / 2 + 3 * s.ATK + 3 * s.DEF + growth.moneyChange / 10;
}

// Passes true for skills, so one with spent uses looks weaker and is given up sooner than a fresh
// one.
int32_t OwnedWorth(const PlayerObj& obj, const Player& player, const ManiacManager& maniac) {
    if (const auto* e = dynamic_cast<const Equip*>(&obj)) return EquipWorth(*e);
    if (const auto* s = dynamic_cast<const Skill*>(&obj)) return SkillWorth(*s, maniac, true);
    if (const auto* i = dynamic_cast<const Item*>(&obj)) return ItemWorth(*i, player);
    return 0;
}

// The weakest owned object of the slots.
int32_t WeakestWorth(const PlayerObjContainer& slots, const Player& player, const ManiacManager& maniac) {
    int32_t weakest = std::numeric_limits<int32_t>::max();
    // An empty slot counts as 0, so it is the weakest unless something held has a negative worth.
    for (const auto& obj : slots.GetItems()) weakest = std::min(weakest, obj->IsValid() ? OwnedWorth(*obj, player, maniac) : 0);
    // Without any slots the limit value would be left over, and subtracting it in GainOf would
    // sink every score.
    return weakest == std::numeric_limits<int32_t>::max() ? 0 : weakest;
}

// What taking the object adds: its worth, less the weakest owned one of its kind when it would have
// to give way.
int32_t GainOf(const PlayerObj& obj, const Player& player, const ManiacManager& maniac) {
    if (const auto* g = dynamic_cast<const StatusChange*>(&obj)) return GrowthWorth(*g, player);
    if (const auto* r = dynamic_cast<const Relic*>(&obj)) return RelicWorth(*r);
    // When something must be given up, the newcomer has to beat the weakest by more than 2 points:
    // 20 against 18 gives 0, and callers take only gains above 0. The margin avoids swaps that
    // bring next to nothing.
    const bool full = obj.IsNeedToAskDiscard(player);
    if (const auto* e = dynamic_cast<const Equip*>(&obj))
        return EquipWorth(*e) - (full ? WeakestWorth(player.GetCharacterEquips(), player, maniac) + 2 : 0);
    if (const auto* s = dynamic_cast<const Skill*>(&obj))
        return SkillWorth(*s, maniac, false) - (full ? WeakestWorth(player.GetPlayerSkills(), player, maniac) + 2 : 0);
    if (const auto* i = dynamic_cast<const Item*>(&obj))
        return ItemWorth(*i, player) - (full ? WeakestWorth(player.GetPlayerItems(), player, maniac) + 2 : 0);
    // A kind not known here gains nothing, so it is left where it is.
    return 0;
}

// ---------------------------------------------------------------- fights

// A fight by plain blows, from what the door plate and the enemy's known attacks show.
struct Outlook {
    int32_t myHit = 0;      // a plain attack's damage
    int32_t theirHit = 0;   // the enemy's blow, weighted by how often each attack is drawn
    int32_t turns = 99;     // turns to bring it down
    int32_t loss = 0;       // HP lost on the way
};

// Assumes the player uses only plain attacks, and that the enemy draws its attacks by their
// frequency. Skills and items are left out, so callers weigh those on top of this forecast.
Outlook Foresee(const Player& player, const Enemy& enemy) {
    Outlook o;
    o.myHit = enemy.CalcDamage(Attack(player.GetAtk(), {}, {}, {}, Defs::BATTLE_MOTION::slash, true));
    int64_t sum = 0;
    int64_t weight = 0;
    for (const auto& slot : enemy.GetEnemyAttackData()) {
        if (slot.frequency <= 0) continue;
        // Counted before Power is tested, so harmless moves pull the average down: a blow of 20 at
        // frequency 1 beside a harmless move at frequency 3 averages 5.
        weight += slot.frequency;
        const AttackParameter& a = slot.GetAttack();
        if (a.Power <= 0) continue;
        // Power is a percentage of ATK: 150 with an ATK of 20 makes a blow of 30.
        const Attack blow(enemy.GetAtk() * a.Power / 100, a.Element, {}, {}, Defs::BATTLE_MOTION::slash, true);
        // Widened before the multiplication, so a large damage times its frequency cannot overflow
        // int32.
        sum += static_cast<int64_t>(player.CalcDamage(blow)) * slot.frequency;
    }
    o.theirHit = weight > 0 ? static_cast<int32_t>(sum / weight) : 0;
    // Division rounded up: 50 HP against hits of 20 takes 3 turns. A hit of 0 leaves the starting
    // 99, which reads as a fight that cannot be won.
    if (o.myHit > 0) o.turns = std::min(99, (enemy.GetHP() + o.myHit - 1) / o.myHit);
    // The turn that brings the enemy down costs no blow, so 3 turns at 8 damage lose 16 HP.
    o.loss = std::min(99999, (o.turns - 1) * o.theirHit);
    return o;
}

int32_t FightScore(const Player& player, const Enemy& enemy) {
    const Outlook o = Foresee(player, enemy);
    const int32_t hp = std::max(1, player.GetHP());
    // A fight that would take all current HP gets a flat score well below the worst one that can
    // be survived.
    if (o.loss >= hp) return -100;
    // 40 for a fight without loss and 0 when half the HP goes: losing 10 of 40 HP scores 20.
    return 40 - 80 * o.loss / hp;
}

bool IsBoss(const Enemy& enemy) { return enemy.GetRarity() == Defs::RARITY::Special; }

// What one use of a skill is worth this turn, beyond its damage: its effects over the turns the
// fight still lasts.
int32_t EffectWorth(const SkillParameter& skill, const Player& player, const Enemy& enemy, const Outlook& o,
                    int32_t myExpected, bool inDanger) {
    // Using the skill takes up this turn, so its effects have one turn fewer to pay off, though at
    // least one is counted.
    const int32_t turnsLeft = std::max(1, o.turns - 1);
    int32_t worth = 0;
    for (const auto& e : skill.EffectToSelf) {
        // Turns of effect beyond the end of the fight bring nothing: an EffectTime of 5 with 2
        // turns left counts as 2.
        const int32_t span = std::min(std::max(1, e.EffectTime), turnsLeft);
        switch (e.EffectID) {
            case EFFECTS::attackUpRatio:
                // An effect already running adds nothing, which keeps the bot from casting it
                // again and again. An expected 20 damage raised by 50 percent over 3 turns is
                // worth 30.
                if (!player.IsEffect(e.EffectID)) worth += myExpected * e.EffectValue / 100 * span;
                break;
            // Scaled by the share of HP held, so it is worth most at full HP; Adversity below is
            // scaled by the share missing instead.
            case EFFECTS::Strength:
                if (!player.IsEffect(e.EffectID))
                    worth += myExpected * e.EffectValue / 100 * span * Percent(player.GetHP(), player.GetHPMax()) / 100;
                break;
            case EFFECTS::Adversity:
                if (!player.IsEffect(e.EffectID))
                    worth += myExpected * e.EffectValue / 100 * span * (100 - Percent(player.GetHP(), player.GetHPMax())) / 100;
                break;
            case EFFECTS::defenceUpRatio:
                // The reduction cannot be worth more than the blow it softens, hence the cap at
                // the enemy's average hit.
                if (!player.IsEffect(e.EffectID))
                    worth += std::min(o.theirHit, player.GetDef() * e.EffectValue / 100) * span;
                break;
            case EFFECTS::DefPosture:
                // Counts how far a share of ATK exceeds DEF: an ATK of 30 at 100 percent against a
                // DEF of 18 saves 12 a turn, no more than the enemy's hit and no less than 0.
                if (!player.IsEffect(e.EffectID))
                    worth += std::clamp(player.GetAtk() * e.EffectValue / 100 - player.GetDef(), 0, o.theirHit) * span;
                break;
            case EFFECTS::dodgeUp:
                if (!player.IsEffect(e.EffectID)) worth += o.theirHit * e.EffectValue / 100 * span;
                break;
            case EFFECTS::immortal:
                // Worth nothing until the next blow could kill, then as much as the whole HP bar,
                // so that it outweighs ordinary damage.
                if (inDanger) worth += player.GetHPMax();
                break;
            case EFFECTS::HPGainRatio: {
                // With 30 of 80 HP and an EffectValue of 10, one tick heals 8, and three ticks are
                // worth 24. At half HP or above and out of danger, the factor below turns the
                // worth to 0.
                const int32_t heal = std::min(player.GetHPMax() - player.GetHP(), player.GetHPMax() * e.EffectValue / 100);
                const int32_t times = std::max(1, std::min(e.EffectTime, turnsLeft));
                // Healing early is wasted; healing when hurt keeps the run alive.
                worth += heal * times * (Percent(player.GetHP(), player.GetHPMax()) < 50 || inDanger ? 2 : 0) / 2;
                break;
            }
            case EFFECTS::drain:
                if (player.GetHP() < player.GetHPMax())
                    worth += std::min(player.GetHPMax() - player.GetHP(), myExpected * e.EffectValue / 100);
                break;
            case EFFECTS::resetDebuffs:
            case EFFECTS::resetBadStatus:
                // Three turns of poison plus half an enemy blow: with 60 maximum HP, poisoned, and
                // an average hit of 10, that is 18 + 5 = 23.
                if (HasBadStatus(player)) worth += PoisonSlip(player) * 3 + o.theirHit / 2;
                break;
            // Counts only when the fight is expected to last longer than 4 turns.
            case EFFECTS::Stack: worth += o.turns > 4 ? o.theirHit * 2 : 0; break;
            case EFFECTS::BlockDebuffs:
            case EFFECTS::BlockBadStatus: worth += 2; break;
            default: break;
        }
    }
    for (const auto& e : skill.EffectToOpponent) {
        // Whatever the enemy already suffers from is not counted a second time.
        if (enemy.IsEffect(e.EffectID)) continue;
        const int32_t span = std::min(std::max(1, e.EffectTime), turnsLeft);
        switch (e.EffectID) {
            case EFFECTS::attackDownRatio:
            case EFFECTS::darkness: worth += o.theirHit * e.EffectValue / 100 * span; break;
            // A plain reckoning of the DEF taken away, per turn: a DEF of 20 lowered by 30 percent
            // over 2 turns is worth 12.
            case EFFECTS::defenceDownRatio: worth += enemy.GetDef() * e.EffectValue / 100 * span; break;
            // A tenth of the enemy's maximum HP per turn, at half value: 100 maximum HP over 4
            // turns gives 20.
            case EFFECTS::poison: worth += std::max(1, enemy.GetHPMax() / 10) * span / 2; break;
            case EFFECTS::paralyze: worth += o.theirHit / 2; break;
            case EFFECTS::silence: worth += o.theirHit * span / 4; break;
            case EFFECTS::Topple: worth += o.theirHit * e.EffectValue / 100; break;
            // Credits a third of the enemy's remaining HP, and only in a long fight, since in a
            // short one plain damage gets there anyway.
            case EFFECTS::death: worth += o.turns > 4 ? enemy.GetHP() / 3 : 0; break;
            // Worth a blow only while the enemy's stacks raise its attack; without them there is
            // nothing to remove.
            case EFFECTS::RemoveStack: worth += enemy.GetStacks().GetAttackCorrection() > 0 ? o.theirHit : 0; break;
            default: break;
        }
    }
    return worth;
}

// ---------------------------------------------------------------- the rooms ahead

int32_t RoomScore(const IDungeonEvent& room, const Player& player, const ManiacManager& maniac) {
    const int32_t hp = player.GetHP();
    // Kept at 1 or more because it divides below.
    const int32_t hpMax = std::max(1, player.GetHPMax());
    if (const auto* monster = dynamic_cast<const DungeonEventEnemy*>(&room)) return FightScore(player, *monster->GetEnemy());
    if (const auto* event = dynamic_cast<const DungeonEventRandom*>(&room)) {
        switch (event->GetRandomEventID()) {
            case Defs::RANDOM_EVENT_ID::Heal: {
                // Half the maximum HP rounded up, but no more than is missing.
                const int32_t heal = std::min(hpMax - hp, (hpMax + 1) / 2);
                // With 20 of 60 HP the heal is 30, giving 12 + 35 = 47. Each missing skill use
                // adds 2 up to 12, and a priest adds 15.
                return 12 + 70 * heal / hpMax + std::min(12, 2 * MissingUses(player, maniac)) +
                       (player.GetJob() == Defs::JOB_TYPE::priest ? 15 : 0);
            }
            case Defs::RANDOM_EVENT_ID::Infomation: return 8;
            // An unknown outcome is worth less when a bad one could end the run.
            case Defs::RANDOM_EVENT_ID::Random: return Percent(hp, hpMax) < 30 ? 5 : 18;
        }
        return 10;
    }
    if (dynamic_cast<const DungeonEventTreasure*>(&room)) return 30;
    // Under 40 coins the shop scores 0, as little could be bought. With 80 it scores 18, and the
    // money part stops growing at 30.
    if (dynamic_cast<const DungeonEventShop*>(&room)) return player.GetMoney() >= 40 ? 8 + std::min(30, player.GetMoney() / 8) : 0;
    return 0;
}

// The door whose best path through the next two rows promises most. Room j of a row leads to rooms j
// and j + 1 of the next.
size_t ChooseDoor(const Actions& actions, const DungeonNextData::Rows& rows, const Player& player,
                  const ManiacManager& maniac) {
    const size_t left = Find(actions, "door:left");
    const size_t right = Find(actions, "door:right");
    // With a single door that one is returned, and with none the result is NONE. The first row is
    // read only once both doors are known to be there, so the rows must not be empty then.
    if (left == NONE || right == NONE || rows[0].size() < 2) return left != NONE ? left : right;

    auto score = [&](size_t r, size_t j) { return RoomScore(*rows[r][j], player, maniac); };
    // The lambda gets itself as the last argument because it has no name to call itself by. It
    // returns the best total from room `from` of row r to the last row.
    auto best = [&](size_t r, size_t from, auto&& self) -> int32_t {
        // Past the last row, or at an empty one, nothing is added and the recursion ends.
        if (r >= rows.size() || rows[r].empty()) return 0;
        const size_t n = rows[r].size();
        int32_t top = NEVER;
        // The indexes are held to the last room, so a row no wider than the one before it is not
        // read past its end.
        for (size_t j = std::min(from, n - 1); j <= std::min(from + 1, n - 1); ++j)
            top = std::max(top, score(r, j) + self(r + 1, j, self) * 6 / 10);
        return top;
    };
    int32_t value[2];
    // Each row further on counts 60 percent of the one before it. A room worth 20, then 30, then
    // 10 gives 30 + 6 = 36 for the rows ahead, and 20 + 21 = 41 in all.
    for (size_t d = 0; d < 2; ++d) value[d] = score(0, d) + best(1, d, best) * 6 / 10;
    // A tie goes to the left door.
    return value[0] >= value[1] ? left : right;
}

// ---------------------------------------------------------------- battle

struct BattleView {
    // Borrowed references: a view is built for one decision and must not outlive the managers
    // behind it.
    const Player& player;
    const Enemy& enemy;
    const BattleManager& battle;
    const ManiacManager& maniac;
    Outlook outlook;
    int32_t threat = 0;      // what the enemy's shown action and the turn's end could take at most
    bool inDanger = false;   // that would kill
    bool hard = false;       // worth spending skills and items on
    int32_t myExpected = 0;  // a plain attack's expected damage now
};

BattleView ViewBattle(const Player& player, const BattleManager& battle, const ManiacManager& maniac) {
    // The values follow the order of the fields, so moving a field in BattleView means moving its
    // value here. The enemy is dereferenced, so the caller must have made sure there is one.
    BattleView v{player, *battle.GetEnemy(), battle, maniac, Foresee(player, *battle.GetEnemy())};
    const DamageForeseeData& incoming = battle.GetDamageEnemyToPlayer();
    // Takes the full damage however small the chance to hit, because danger is judged by the worst
    // case and not by the average.
    if (incoming.canAct && incoming.accuracyPercentage > 0) v.threat = incoming.damageAmount;
    v.threat += PoisonSlip(player);
    v.inDanger = v.threat >= player.GetHP();
    const auto& previews = battle.GetDamagesPlayerToEnemy();
    // Key 0 stands for the plain attack; a skill's key is its slot plus 1.
    if (const auto it = previews.find(0); it != previews.end()) v.myExpected = Expected(it->second);
    // A boss, a forecast loss of half the current HP, or 6 turns and more. Below these limits the
    // bot saves its skills and most of its items.
    v.hard = IsBoss(v.enemy) || v.outlook.loss * 2 >= player.GetHP() || v.outlook.turns >= 6;
    return v;
}

// An item worth using now; items take no turn, so one may come before the action.
size_t ChooseItem(const Actions& actions, const BattleView* fight, const Player& player, const ManiacManager& maniac) {
    const int32_t hp = player.GetHP();
    const int32_t hpMax = std::max(1, player.GetHPMax());
    const int32_t missingUses = MissingUses(player, maniac);

    // Takes the first item that passes its test, in the order of the actions, without comparing it
    // with later ones. A null `fight` means the bot is between fights.
    for (size_t a = 0; a < actions.size(); ++a) {
        if (!actions[a].id.starts_with("item:")) continue;
        const auto item = player.GetItem(SlotOf(actions[a].id));
        if (!item || !item->IsValid()) continue;
        const ActivationParameter& p = *item->GetParameter();
        const int32_t missing = hpMax - hp;
        bool use = false;
        switch (p.EffectType) {
            case 50: use = true; break;
            // Waits until 4 uses are missing over all skills, so that little of the recovery is
            // wasted.
            case 99: use = missingUses >= 4; break;
            case 1:
                // In danger it must lift HP above the threat: 10 HP plus 20 passes against 25.
                // Otherwise HP must be under 35 percent with at least three quarters of the heal
                // put to use. Between fights the second test is stricter about waste, as nothing
                // presses.
                use = fight ? (fight->inDanger && hp + p.EffectValue1 > fight->threat) ||
                                  (Percent(hp, hpMax) < 35 && missing >= p.EffectValue1 * 3 / 4)
                            : Percent(hp, hpMax) < 30 || (Percent(hp, hpMax) < 50 && missing >= p.EffectValue1);
                break;
            // Brings back everything missing, so the bot holds on to it until HP is very low or
            // the next blow could kill.
            case 28: use = fight ? fight->inDanger || Percent(hp, hpMax) < 25 : Percent(hp, hpMax) < 20; break;
            case 23:
                // While poisoned, the slip must be at least 3 HP a turn to justify the item, even
                // beside another ailment. Without poison, any other ailment is enough. In a fight,
                // the tenth of maximum HP it heals may also be what beats the threat.
                use = (HasBadStatus(player) && (PoisonSlip(player) >= 3 || !player.IsEffect(EFFECTS::poison))) ||
                      (fight && fight->inDanger && hp + hpMax / 10 > fight->threat);
                break;
            default:
                // The remaining types are not used between fights; `use` is still false at this
                // point.
                if (!fight) break;
                if (p.EffectType == 2) {
                    const Attack blast(p.EffectValue1, p.Element, {}, {}, Defs::BATTLE_MOTION::slash, true);
                    const int32_t damage = fight->enemy.CalcDamage(blast);
                    // Used when it finishes the enemy, or in a hard fight when it does more than a
                    // plain attack is expected to.
                    use = damage >= fight->enemy.GetHP() || (fight->hard && damage > fight->myExpected);
                } else if (p.EffectType == 12) {
                    use = fight->inDanger || fight->hard;
                } else if (p.EffectType == 27) {
                    use = fight->inDanger || (fight->hard && Percent(hp, hpMax) < 70);
                } else if (p.EffectType == 4 || p.EffectType == 6 || p.EffectType == 15 || p.EffectType == 21) {
                    // In a hard fight these are used once three average blows could kill: 30 HP
                    // against hits of 10 qualifies.
                    use = fight->inDanger || (fight->hard && fight->outlook.theirHit * 3 >= hp);
                } else {
                    // Boosts, weakenings and ailments: for the fights that need them, once the enemy
                    // is not about to fall anyway.
                    use = fight->hard && fight->outlook.turns >= 3;
                }
                break;
        }
        if (use) return a;
    }
    return NONE;
}

size_t ChooseInBattle(const Actions& actions, const BattleView& v) {
    const auto& previews = v.battle.GetDamagesPlayerToEnemy();
    // Turns a preview key into an action: 0 becomes "fight" and 3 becomes "skill:2". NONE means
    // the action is not on offer now.
    auto actionOf = [&](int32_t key) { return Find(actions, key == 0 ? "fight" : "skill:" + std::to_string(key - 1)); };

    // A sure kill, with the plain attack when it is one.
    if (const auto it = previews.find(0); it != previews.end() && it->second.lethal)
        if (const size_t a = actionOf(0); a != NONE) return a;
    // Without a lethal plain attack, the first lethal skill on offer is used; lethal skills are
    // not compared with each other.
    for (const auto& [key, preview] : previews)
        if (preview.lethal)
            if (const size_t a = actionOf(key); a != NONE) return a;

    // Comes after the kill tests, because an item is not needed when the enemy falls this turn,
    // and before the attack scores, because using it leaves the turn free.
    if (const size_t item = ChooseItem(actions, &v, v.player, v.maniac); item != NONE) return item;

    // Each action's worth this turn: expected damage plus what its effects bring.
    size_t best = NONE;
    int32_t bestScore = NEVER;
    for (const auto& [key, preview] : previews) {
        const size_t a = actionOf(key);
        if (a == NONE) continue;
        int32_t score = Expected(preview);
        // A likely kill also spares the enemy's next blow.
        if (preview.damageAmount >= v.enemy.GetHP()) score += v.outlook.theirHit * std::clamp(preview.accuracyPercentage, 0, 100) / 100;
        // Only skills pay for being used in an easy fight: with 12 expected from the plain attack,
        // a skill worth 20 drops to 8 and loses to it. In a hard fight or in danger the full worth
        // counts.
        if (key != 0) {
            const auto skill = v.player.GetSkill(key - 1);
            if (!skill || !skill->IsValid()) continue;
            score += EffectWorth(*skill->GetSkillParameter(), v.player, v.enemy, v.outlook, v.myExpected, v.inDanger);
            // A use spent on an easy fight is missed in a hard one.
            if (!v.hard && !v.inDanger) score -= std::max(4, v.myExpected);
        }
        // On a tie the action met first stays.
        if (score > bestScore) bestScore = score, best = a;
    }
    if (best != NONE) return best;
    // Reached when no preview matched an action on offer. It can still be NONE, and Choose then
    // makes its fallback pick.
    return Find(actions, "fight");
}

// ---------------------------------------------------------------- events

int32_t ChoiceScore(const IChoice& choice, const Player& player, const ManiacManager& maniac) {
    const int32_t hp = player.GetHP();
    const int32_t hpMax = std::max(1, player.GetHPMax());
    // Percent of maximum HP left after paying a cost: 40 of 60 HP less 10 leaves 50. A cost above
    // the current HP turns negative and fails each limit below.
    auto after = [&](int32_t cost) { return Percent(hp - cost, hpMax); };
    // Leaving is the zero mark: where it is on offer, choices with a negative score lose to it.
    if (dynamic_cast<const ChoiceLeave*>(&choice)) return 0;
    if (dynamic_cast<const ChoiceGetMoney*>(&choice)) return 20;
    if (dynamic_cast<const ChoiceGetCursedSkull*>(&choice)) return 15;
    if (const auto* c = dynamic_cast<const ChoiceGetRustyTreasure*>(&choice)) return after(c->GetHPMinus()) >= 50 ? 15 : -10;
    if (dynamic_cast<const ChoiceGetRustyTreasureGood*>(&choice)) return 25;
    // Drops with the share of current HP at stake: losing 10 of 40 HP scores 0, and heavier losses
    // rank below leaving.
    if (const auto* c = dynamic_cast<const ChoiceStoneFall*>(&choice)) return 10 - 40 * c->GetHPMinus() / std::max(1, hp);
    if (dynamic_cast<const ChoiceStoneFallBlock*>(&choice)) return 20;
    if (const auto* c = dynamic_cast<const ChoiceGuardianBattle*>(&choice)) {
        // A fight the bot may decline has to cost less than half its HP. For ChoiceUnbush below,
        // surviving is enough.
        const Outlook o = Foresee(player, *c->GetEnemy());
        return o.loss * 2 < hp ? 25 : -30;
    }
    if (dynamic_cast<const ChoiceGuardianTresureGet*>(&choice)) return 30;
    if (dynamic_cast<const ChoiceDisenchantSkull*>(&choice)) return 12;
    if (const auto* c = dynamic_cast<const ChoiceUnbush*>(&choice)) return Foresee(player, *c->GetEnemy()).loss < hp ? 5 : -20;
    if (dynamic_cast<const ChoiceUnbushDodge*>(&choice)) return 0;
    // A percentage-like score: healing half the maximum HP gives 40, and healing nothing gives 0.
    if (dynamic_cast<const ChoiceFountainDrink*>(&choice)) return 80 * ChoiceHeal::HealValue(player) / hpMax;
    if (dynamic_cast<const ChoiceFountainDraw*>(&choice)) return 12;
    if (const auto* c = dynamic_cast<const ChoiceTreasurePoisonSmall*>(&choice)) return after(c->GetHPMinus()) >= 40 ? 15 : -20;
    if (const auto* c = dynamic_cast<const ChoiceTreasurePoisonLarge*>(&choice)) return after(c->GetHPMinus()) >= 50 ? 30 : -50;
    if (dynamic_cast<const ChoiceInspiration*>(&choice)) return 20;
    if (dynamic_cast<const ChoiceOpenTresure*>(&choice)) {
        // A rogue opens the chest whatever its HP.
        if (player.GetJob() == Defs::JOB_TYPE::rogue) return 30;
        // The chest tells its odds: a mimic one time in seven, or one in two from maniac level 7.
        const bool evenOdds = maniac.IsActive(ManiacManager::Type::Event);
        // At even odds HP must be at 85 percent for a score of 8; at the better odds 60 percent is
        // enough for 15. Below the limit the chest ranks under leaving.
        return Percent(hp, hpMax) >= (evenOdds ? 85 : 60) ? (evenOdds ? 8 : 15) : -10;
    }
    if (dynamic_cast<const ChoiceElementalCurse*>(&choice)) return -15;
    if (dynamic_cast<const ChoiceElementalMoney*>(&choice)) return 10;
    // The rate serves both as the HP cost and as a lower limit: 45 from 100 of 100 HP leaves 55
    // percent and scores 10, while a rate of 35 is turned down however healthy the bot is.
    if (const auto* c = dynamic_cast<const ChoiceElementalBlood*>(&choice))
        return after(c->GetRate()) >= 50 && c->GetRate() >= 40 ? 10 : -40;
    if (dynamic_cast<const ChoiceHeal*>(&choice)) return 10 + 80 * ChoiceHeal::HealValue(player) / hpMax;
    if (dynamic_cast<const ChoiceExercise*>(&choice)) return 15;
    if (dynamic_cast<const ChoiceThink*>(&choice)) {
        // Only the best single skill counts, because the heal:skill picks in Choose recover one
        // skill.
        int32_t recoverable = 0;
        for (const auto& obj : player.GetPlayerSkills().GetItems())
            if (const auto* s = dynamic_cast<const Skill*>(obj.get()); s && s->IsValid()) {
                const int32_t max = s->GetTimesOfUseMax(maniac);
                // Up to half the uses, rounded up, can come back. With 1 of 5 uses left that is 3,
                // and a worth of 16 makes 48, so the choice scores 5 + 12 = 17.
                recoverable = std::max(recoverable, std::min(max - s->GetTimesOfUse(), (max + 1) / 2) * SkillWorth(*s, maniac, false));
            }
        return 5 + recoverable / 4;
    }
    // A choice of a kind not listed ranks just above leaving, so the bot tries it when nothing
    // better is on offer.
    return 1;
}

}  // namespace

// Questions in the action list are answered before the state is looked at: a skill to recover, an
// object to give up, then a pick to cancel. Without a main scene the first action is taken. The
// list must not be empty, since the last line divides by its size.
size_t GreedyPolicy::Choose(PlaySession& session, const Actions& actions) {
    HeadlessGame::MainScene* main = session.Game().Main();
    if (!main) return 0;
    MainSceneManagers& managers = main->managers;
    const Player& player = managers.GetPlayer();
    const ManiacManager& maniac = managers.GetManiacManager();
    const GameManager::GameState state = managers.GetGameManager().GetGameState();
    // Fighting or choosing a door means the screen with the refused pick is behind; left set, the
    // flag would make the bot skip later rewards and shops too.
    if (state == GameManager::GameState::move || state == GameManager::GameState::battle) refusedPick = false;

    // The rest's choice of a skill to recover: the one that gains most.
    if (FirstWithPrefix(actions, "heal:skill:") != NONE) {
        size_t best = NONE;
        int32_t bestGain = NEVER;
        for (size_t a = 0; a < actions.size(); ++a) {
            if (!actions[a].id.starts_with("heal:skill:")) continue;
            const auto skill = player.GetSkill(SlotOf(actions[a].id));
            const int32_t max = skill->GetTimesOfUseMax(maniac);
            // The same reckoning as for ChoiceThink, so the skill recovered is the one the rest
            // was chosen for. The worth is that of a fresh skill, as spent uses are what the
            // recovery makes good.
            const int32_t gain = std::min(max - skill->GetTimesOfUse(), (max + 1) / 2) * SkillWorth(*skill, maniac, false);
            if (gain > bestGain) bestGain = gain, best = a;
        }
        return best;
    }
    // Giving up an object for a new one: the weakest of its kind.
    if (FirstWithPrefix(actions, "replace:") != NONE) {
        size_t worst = NONE;
        int32_t worstWorth = std::numeric_limits<int32_t>::max();
        for (size_t a = 0; a < actions.size(); ++a) {
            const std::string& id = actions[a].id;
            if (!id.starts_with("replace:")) continue;
            const int32_t slot = SlotOf(id);
            std::shared_ptr<PlayerObj> owned;
            // An id that names neither a skill nor an item is read as an equipment slot.
            if (id.starts_with("replace:skill:")) owned = player.GetSkill(slot);
            else if (id.starts_with("replace:item:")) owned = player.GetItem(slot);
            else owned = player.GetEquip(slot);
            // A slot that turns out empty counts as 0, so it is preferred to giving up anything of
            // positive worth. On a tie the first slot goes.
            const int32_t worth = owned && owned->IsValid() ? OwnedWorth(*owned, player, maniac) : 0;
            if (worth < worstWorth) worstWorth = worth, worst = a;
        }
        return worst;
    }
    // Any other picking (selling): the bot does not mean it.
    if (const size_t cancel = Find(actions, "cancel"); cancel != NONE && Find(actions, "fight") == NONE) {
        // Remembered so that the reward and shop branches leave at the next call. Without it they
        // could choose the same object again, cancel again and never move on.
        refusedPick = true;
        return cancel;
    }

    switch (state) {
        case GameManager::GameState::battle: {
            // With no enemy to look at, the view cannot be built, so the fallback at the end
            // decides.
            if (!managers.GetBattleManager().GetEnemy()) break;
            const BattleView view = ViewBattle(player, managers.GetBattleManager(), maniac);
            if (const size_t a = ChooseInBattle(actions, view); a != NONE) return a;
            break;
        }
        case GameManager::GameState::move: {
            // Items come before the door because HP restored now also changes how the rooms ahead
            // are scored at the next call.
            if (const size_t item = ChooseItem(actions, nullptr, player, maniac); item != NONE) return item;
            if (const size_t door = ChooseDoor(actions, managers.GetDungeonManager().GetData().GetDungeonEvents(), player, maniac);
                door != NONE)
                return door;
            break;
        }
        case GameManager::GameState::reward: {
            const auto& list = managers.GetRewardManager().GetShownList();
            // Skipping is the starting choice, and an object replaces it only with a gain above 0.
            size_t best = Find(actions, "skip");
            if (refusedPick && best != NONE) return best;
            int32_t bestGain = 0;
            for (size_t i = 0; i < list.size(); ++i) {
                // An object's index in the shown list is the number in its action id, so both must
                // keep the same order.
                const size_t take = Find(actions, "take:" + std::to_string(i));
                if (take == NONE) continue;
                const int32_t gain = GainOf(*list[i], player, maniac);
                if (gain > bestGain) bestGain = gain, best = take;
            }
            if (best != NONE) return best;
            break;
        }
        case GameManager::GameState::shop: {
            const size_t leave = Find(actions, "leave");
            if (refusedPick && leave != NONE) return leave;
            const auto& goods = main->screens.Shop().GetGoods();
            size_t best = leave;
            int32_t bestGain = 0;
            for (size_t i = 0; i < goods.size(); ++i) {
                const size_t buy = Find(actions, "buy:" + std::to_string(i));
                // The price only decides whether the object can be afforded; among those, the gain
                // alone counts, so 5 points for 50 coins beat 4 points for 10.
                if (buy == NONE || goods[i].price > player.GetMoney()) continue;
                const int32_t gain = GainOf(*goods[i].obj, player, maniac);
                // One purchase for each call. Later calls weigh the remaining goods against what
                // is then owned, until leaving wins.
                if (gain > bestGain) bestGain = gain, best = buy;
            }
            if (best != NONE) return best;
            break;
        }
        case GameManager::GameState::randomEvent: {
            const auto& shown = managers.GetEventManager().GetShownEvent();
            if (!shown) break;
            const auto& choices = shown->GetChoices();
            size_t best = NONE;
            // Starts below any real score, so when every choice is bad the least bad one is still
            // taken.
            int32_t bestScore = NEVER;
            for (size_t i = 0; i < choices.size(); ++i) {
                const size_t a = Find(actions, "choice:" + std::to_string(i));
                if (a == NONE) continue;
                const int32_t score = ChoiceScore(*choices[i], player, maniac);
                if (score > bestScore) bestScore = score, best = a;
            }
            if (best != NONE) return best;
            break;
        }
    }
    // The fallback when no branch returned an action; the remainder keeps the index inside the
    // list.
    return static_cast<size_t>(hand() % actions.size());
}

}  // namespace qb::play
