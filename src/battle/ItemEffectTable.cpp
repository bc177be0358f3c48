#include "battle/ItemEffectTable.h"

#include <algorithm>
#include <iterator>

#include "battle/Attack.h"
#include "battle/Character.h"
#include "battle/Effect.h"
#include "player/PlayerActivationObj.h"

namespace qb {

namespace {

using Defs::BATTLE_MOTION;
using Defs::EFFECTS;

int32_t P1(const ItemUse& use) { return use.data.GetEffectValue1(); }
int32_t P2(const ItemUse& use) { return use.data.GetEffectValue2(); }

// Item effects get no extra turn: time 1 ends at the end of the current turn.
void AddToPlayer(ItemUse& use, EFFECTS type, int32_t value, int32_t time) {
    use.player.AddSkillEffect(Effect(type, value, time));
}
void AddToEnemy(ItemUse& use, EFFECTS type, int32_t value, int32_t time) {
    use.enemy->AddSkillEffect(Effect(type, value, time));
}
// The resistance draws of the enemy against the effect and the item's elements.
bool TryOnEnemy(ItemUse& use, EFFECTS type) {
    return use.enemy->TryAddSkillEffect(Effect(type, P1(use), P2(use)), use.data.GetElements(), use.random);
}

template <EFFECTS type>
ItemEnding BuffPlayer(ItemUse& use) {
    AddToPlayer(use, type, P1(use), P2(use));
    return ItemEnding::Anime(BATTLE_MOTION::buff);
}
template <EFFECTS type>
ItemEnding DebuffEnemy(ItemUse& use) {
    AddToEnemy(use, type, P1(use), P2(use));
    return ItemEnding::Anime(BATTLE_MOTION::debuff);
}
template <EFFECTS type>
ItemEnding TryEnemy(ItemUse& use) {
    const bool landed = TryOnEnemy(use, type);
    return ItemEnding::Anime(BATTLE_MOTION::debuff, !landed);
}

ItemEnding Heal(ItemUse& use) {
    use.player.ChangeHP(P1(use), Defs::DAMAGE_TYPE::item);
    return ItemEnding::Anime(BATTLE_MOTION::heal);
}

// Resistance, defence (unless it penetrates), the aura and immortal caps apply; no hit or dodge draw.
ItemEnding Damage(ItemUse& use) {
    const Attack attack(P1(use), use.data.GetElements(), {}, {}, BATTLE_MOTION::slash, true);
    use.enemy->ChangeHP(-use.enemy->CalcDamage(attack), Defs::DAMAGE_TYPE::item);
    return ItemEnding::Anime(BATTLE_MOTION::fire);
}

// The enchantments have no battle rule of their own; the lasting part is the attack bonus.
ItemEnding Enchant(ItemUse& use) {
    constexpr int32_t FIRE = 0, ICE = 1;
    AddToPlayer(use, EFFECTS::attackUp, P1(use), 1);
    const EFFECTS enchant = P2(use) == FIRE ? EFFECTS::onHitFire : P2(use) == ICE ? EFFECTS::onHitIce : EFFECTS::onHitThunder;
    AddToPlayer(use, enchant, 0, 1);
    return ItemEnding::Refresh();
}

// Added without a resistance draw, so it lands on a silence-immune enemy too; the enemy re-chooses its
// attack when the chosen one cannot be used while silenced.
ItemEnding Silence(ItemUse& use) {
    AddToEnemy(use, EFFECTS::silence, 0, P2(use));
    return ItemEnding::Refresh();
}

ItemEnding BlockAll(ItemUse& use) {
    AddToPlayer(use, EFFECTS::BlockBadStatus, P1(use), P2(use));
    AddToPlayer(use, EFFECTS::BlockDebuffs, P1(use), P2(use));
    return ItemEnding::Anime(BATTLE_MOTION::buff);
}

// Every one of the five is tried, whatever became of the ones before.
ItemEnding Chaos(ItemUse& use) {
    bool all = true;
    for (const EFFECTS type : {EFFECTS::darkness, EFFECTS::poison, EFFECTS::silence, EFFECTS::attackDownRatio,
                               EFFECTS::defenceDownRatio})
        all = TryOnEnemy(use, type) && all;
    return ItemEnding::Anime(BATTLE_MOTION::debuff, !all);
}

ItemEnding Cleanse(ItemUse& use) {
    constexpr int32_t HEAL_DIVISOR = 10;
    use.player.clearDebuff();
    use.player.clearBadStatus();
    use.player.ChangeHP(use.player.GetHPMax() / HEAL_DIVISOR, Defs::DAMAGE_TYPE::item);
    return ItemEnding::Anime(BATTLE_MOTION::heal);
}

// The player gains as flat attack what the enemy lost through the ratio debuff.
ItemEnding Plunder(ItemUse& use) {
    int32_t x = use.enemy->GetAtk();
    AddToEnemy(use, EFFECTS::attackDownRatio, P1(use), P2(use));
    x -= use.enemy->GetAtk();
    AddToPlayer(use, EFFECTS::attackUp, x, P2(use));
    return ItemEnding::Anime(BATTLE_MOTION::buff);
}

ItemEnding RegistElements(ItemUse& use) {
    for (const EFFECTS type : {EFFECTS::registFire, EFFECTS::registIce, EFFECTS::registThunder})
        AddToPlayer(use, type, P1(use), P2(use));
    return ItemEnding::Anime(BATTLE_MOTION::buff);
}

ItemEnding Dispel(ItemUse& use) {
    use.enemy->clearBuff();
    use.enemy->clearGoodStatus();
    return ItemEnding::Anime(BATTLE_MOTION::debuff);
}

ItemEnding HeroDraught(ItemUse& use) {
    AddToPlayer(use, EFFECTS::attackUpRatio, P1(use), P2(use));
    AddToPlayer(use, EFFECTS::defenceUpRatio, P1(use), P2(use));
    use.player.ChangeHP(use.player.GetHPMax() * 3 / 10, Defs::DAMAGE_TYPE::item);
    return ItemEnding::Anime(BATTLE_MOTION::buff);
}

ItemEnding FullCure(ItemUse& use) {
    use.player.clearDebuff();
    use.player.clearBadStatus();
    use.player.ChangeHP(use.player.GetHPMax(), Defs::DAMAGE_TYPE::item);
    return ItemEnding::Anime(BATTLE_MOTION::heal);
}

// A gain of maximum HP also raises HP.
ItemEnding RaiseHPMax(ItemUse& use) {
    use.player.ChangeHPMax(P1(use));
    return ItemEnding::Anime(BATTLE_MOTION::heal);
}

ItemEnding Particular(ItemUse& use) {
    use.particularProcess(use.data.GetID());
    return ItemEnding::Refresh();
}

constexpr ItemEffectRow ROWS[] = {
    {1, false, Heal},
    {2, false, Damage},
    {3, false, BuffPlayer<EFFECTS::attackUp>},
    {4, false, BuffPlayer<EFFECTS::defenceUp>},
    {5, false, BuffPlayer<EFFECTS::attackUpRatio>},
    {6, false, BuffPlayer<EFFECTS::defenceUpRatio>},
    {7, true, DebuffEnemy<EFFECTS::attackDown>},
    {8, true, DebuffEnemy<EFFECTS::defenceDown>},
    {9, true, DebuffEnemy<EFFECTS::attackDownRatio>},
    {10, true, DebuffEnemy<EFFECTS::defenceDownRatio>},
    {11, true, TryEnemy<EFFECTS::poison>},
    {12, false, TryEnemy<EFFECTS::paralyze>},
    {13, true, TryEnemy<EFFECTS::darkness>},
    {14, false, Enchant},
    {15, false, BuffPlayer<EFFECTS::dodgeUp>},
    {16, false, BuffPlayer<EFFECTS::drain>},
    {17, false, BuffPlayer<EFFECTS::registFire>},
    {18, true, Silence},
    {19, false, BuffPlayer<EFFECTS::registIce>},
    {20, false, BuffPlayer<EFFECTS::registThunder>},
    {21, false, BlockAll},
    {22, false, Chaos},
    {23, false, Cleanse},
    {24, false, Plunder},
    {25, false, RegistElements},
    {26, false, Dispel},
    {27, false, HeroDraught},
    {28, false, FullCure},
    {50, false, RaiseHPMax},
    {99, false, Particular},
};

}  // namespace

const ItemEffectRow* FindItemEffectRow(int32_t effectType) {
    const auto it = std::ranges::find(ROWS, effectType, &ItemEffectRow::effectType);
    return it == std::end(ROWS) ? nullptr : it;
}

std::span<const ItemEffectRow> ItemEffectRows() { return ROWS; }

}  // namespace qb
