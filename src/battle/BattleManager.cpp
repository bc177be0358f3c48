/*
 * Runs a battle between the player and one enemy. OnChangeData works out a preview for each usable
 * player action, and UpdateTurn carries out the chosen preview exactly as it was drawn; the
 * enemy's attack is drawn again when its turn comes. Separate calls then apply slip damage and
 * prepare the next turn. A death during any of these steps only sets a flag and informs the game
 * state and trophies: the enemy object stays until RefleshData sees the flag and ends the battle.
 */
#include "battle/BattleManager.h"

#include <algorithm>

#include "battle/Effect.h"
#include "player/RelicFunc.h"
#include "player/Skill.h"
#include "rules/InputWrongException.h"

namespace qb {

namespace {

using Achievements = IBattleAchievements::Achievements;

// The rank whose defeat is an achievement (the last boss excepted).
constexpr int32_t RANK_OF_DEFEAT_RANK8 = 8;

bool IsLastBoss(const Enemy& e) { return e.GetID() == static_cast<int32_t>(Defs::ENEMYS::DaMoul); }
// Covers both enemy IDs, while IsLastBoss matches only the first; the opening aura and the switch
// to the second form therefore do not apply to DaMoul2.
bool IsDarkLord(const Enemy& e) {
    return IsLastBoss(e) || e.GetID() == static_cast<int32_t>(Defs::ENEMYS::DaMoul2);
}

// The effects an action consumes when it succeeds ("on action"), once their time is 1 or less.
bool IsConsumedOnAction(Defs::EFFECTS type) {
    using E = Defs::EFFECTS;
    return type == E::drain || type == E::HPGain || type == E::resetDebuffs || type == E::resetBadStatus ||
           type == E::HPGainRatio;
}

}  // namespace

// The enemy must not be null, as it is used at once. Both fighters report their deaths here, which
// is how the flags read by RefleshData get set.
void BattleManager::BattleStart(std::shared_ptr<Enemy> e) {
    TurnNum = 0;
    enemy = std::move(e);
    enemy->SetDeathListener(this);
    enemy->SetRescueListener(&parts.battleUI);
    enemy->SetEventListener(Player().GetEventListener());
    Player().SetDeathListener(this);
    Player().SetRescueListener(&parts.battleUI);
    // The last boss shrugs off every blow until the end of its first turn.
    if (IsLastBoss(*enemy)) enemy->AddSkillEffect(Effect(Defs::EFFECTS::DarkLordAura, 0, 1));
    // Comes after the aura is added, so the first previews are made with it in place.
    OnChangeData();
    parts.battleUI.OnEnterBattle(*enemy);
    if (parts.tipsChecker) parts.tipsChecker->TipsCheckBattle();
}

// Rebuilds the previews from the present state and hands them to the screens. Each call in a
// battle draws the hits anew, so a refresh after an item can also change whether a waiting action
// will succeed.
void BattleManager::OnChangeData() {
    Character& player = Player();
    // Outside a battle there is nobody to aim at, so only the player's icons are refreshed.
    if (!enemy) {
        parts.battleUI.RefreshEffectIcons(player, BattleSide::Player);
        return;
    }
    player.CheckSkillEffects();
    enemy->CheckSkillEffects();
    // Each preview draws its hit and its on-hit effects now: the player's action is decided here.
    damagesPlayerToEnemy.clear();
    // Key 0 is the plain attack, which has no skill.
    damagesPlayerToEnemy.emplace(0, DamageForeseeData(player, *enemy, nullptr, parts.random));
    const std::vector<Skill*> skills = parts.playerManager.GetPlayerSkills();
    for (size_t i = 0; i < skills.size(); ++i) {
        const Skill* skill = skills[i];
        if (skill == nullptr || !skill->IsValid()) continue;
        // The key is the slot plus one, so slot 2 gets key 3. Empty or invalid slots leave a gap,
        // and UpdateTurn rejects a key that falls in one.
        damagesPlayerToEnemy.emplace(static_cast<int32_t>(i) + 1,
                                     DamageForeseeData(player, *enemy, skill, parts.random));
    }
    damageEnemyToPlayer = DamageForeseeData(*enemy, player, nullptr, parts.random);

    IBattlePresentation& ui = parts.battleUI;
    ui.SetHPDecrease(damageEnemyToPlayer.damageAmount);
    ui.SetSkillPreviews(damagesPlayerToEnemy);
    ui.SetForeseeData(damagesPlayerToEnemy);
    ui.RefreshEffectIcons(*enemy, BattleSide::Enemy);
    // Null tells the screen that the preview holds no attack.
    ui.SetRegistNextAttack(damageEnemyToPlayer.attack ? &*damageEnemyToPlayer.attack : nullptr);
    ui.RefreshEffectIcons(player, BattleSide::Player);
}

// Plays the player's action; the ID is a preview key, 0 for the plain attack. An unknown key or a
// missing enemy throws before anything has changed.
void BattleManager::UpdateTurn(int32_t playerSkillID) {
    const auto found = damagesPlayerToEnemy.find(playerSkillID);
    if (!enemy || found == damagesPlayerToEnemy.end()) throw InputWrongException();
    // A copy: the previews are rebuilt below, while the action still has to be shown.
    const DamageForeseeData preview = found->second;
    parts.battleUI.OnBeginUpdateTurn(preview);
    DoAttack(Player(), *enemy, preview);
    CleanUpEffects();
    TurnNum += 1;
    if (parts.statistics) parts.statistics->BattleTurnPassed();
    // With the enemy dead no new previews are made; RefleshData ends the battle later.
    if (!enemyDead) OnChangeData();
}

DamageForeseeData BattleManager::EnemyTurn() {
    if (!enemy) throw InputWrongException();
    // The shown attack is the one used, but whether it hits is drawn anew now.
    damageEnemyToPlayer = DamageForeseeData(*enemy, Player(), nullptr, parts.random);
    // Copied because OnChangeData below overwrites the member with the next preview, while the
    // caller needs the attack that was carried out.
    const DamageForeseeData taken = damageEnemyToPlayer;
    DoAttack(*enemy, Player(), taken);
    CleanUpEffects();
    OnChangeData();
    return taken;
}

void BattleManager::ApplySelfEffects(Character& attacker, const Attack& attack) {
    for (const EffectParameter& entry : attack.additionalEffectToSelf) attacker.AddSkillEffect(Effect(entry, true));
}

void BattleManager::ReportAttackOnPlayer(const Attack& attack, int32_t damageAmount) {
    // A strength of 30 that deals 12 counts as 18 blocked; damage above the strength counts as 0,
    // not as a negative amount.
    if (parts.statistics) parts.statistics->DamageBlocked(std::max(0, attack.strength - damageAmount));
    const AttackParameter& used = enemy->NextAttack();
    // The attack is recognised by its shown name, so the name has to be taken in the current
    // language before it is compared with the text.
    const std::string& name = parts.language.CurrentLanguage() == Defs::LANGUAGE::en ? used.NameEN : used.Name;
    if (name == parts.texts.EXPLOSION() && Player().GetHP() > 0) ReportToTrophies(Achievements::GroundZero, 1);
}

// Carries out an action whose outcome the preview has already settled. The order matters: effects
// go on first, then the attacker's heals and resets are gathered, then damage lands, and healing
// comes last.
void BattleManager::DoAttack(Character& attacker, Character& defender, const DamageForeseeData& damageForeseeData) {
    const bool defenderIsPlayer = &defender == &Player();
    switch (damageForeseeData.GetAttackCondition()) {
        // Leaves before the attack is read, so nothing is applied to either side.
        case DamageForeseeData::AttackCondition::CannotAct: return;
        case DamageForeseeData::AttackCondition::Missed: {
            // A missed action still buffs its user.
            const Attack& attack = *damageForeseeData.attack;
            ApplySelfEffects(attacker, attack);
            if (defenderIsPlayer) ReportAttackOnPlayer(attack, damageForeseeData.damageAmount);
            return;
        }
        case DamageForeseeData::AttackCondition::Succeeded: break;
    }
    const Attack& attack = *damageForeseeData.attack;
    bool resisted = false;
    // The remaining effects are still tried after one is resisted, and several resisted effects
    // give a single notice.
    for (const EffectParameter& entry : attack.additionalEffectToOpponent)
        if (!defender.TryAddSkillEffect(Effect(entry, true), attack.elements, parts.random)) resisted = true;
    if (resisted) parts.battleUI.CallRegistEffect(defenderIsPlayer ? BattleSide::Player : BattleSide::Enemy);
    ApplySelfEffects(attacker, attack);

    int32_t heal = 0;
    int32_t drainRate = 0;
    bool resetDebuffs = false;
    bool resetBadStatus = false;
    // Read after ApplySelfEffects, so a heal or drain the action has just given its user counts at
    // once. With 250 maximum HP, a ratio of 10 adds 250 * 10 / 100 = 25.
    for (const Effect& e : attacker.GetEffects()) {
        switch (e.effecttype) {
            case Defs::EFFECTS::HPGain: heal += e.effectvalue; break;
            case Defs::EFFECTS::HPGainRatio: heal += attacker.GetHPMax() * e.effectvalue / 100; break;
            case Defs::EFFECTS::drain: drainRate += e.effectvalue; break;
            case Defs::EFFECTS::resetDebuffs: resetDebuffs = true; break;
            case Defs::EFFECTS::resetBadStatus: resetBadStatus = true; break;
            default: break;
        }
    }
    // Erased only after the loop has gathered the values, as erasing inside it would break the
    // iteration. Effects with more than 1 turn left stay and work again on a later action.
    std::erase_if(attacker.GetEffects(),
                  [](const Effect& e) { return IsConsumedOnAction(e.effecttype) && e.GetEffectTime() <= 1; });
    // The clears wait for the flags because they change the same effect list the loop walks over.
    if (resetDebuffs) attacker.clearDebuff();
    if (resetBadStatus) attacker.clearBadStatus();

    defender.ChangeHP(-damageForeseeData.damageAmount, Defs::DAMAGE_TYPE::normal);
    // Reported after the HP change, since the trophy for surviving the explosion checks the HP
    // that is left.
    if (defenderIsPlayer) ReportAttackOnPlayer(attack, damageForeseeData.damageAmount);
    // Both heals run, and announce, even when there is nothing to heal.
    using Cause = ICharacterEventListener::HPCause;
    attacker.ChangeHPFor(Cause::regeneration, heal, Defs::DAMAGE_TYPE::heal);
    // Drain is taken from the previewed damage, whatever HP the defender had left: 50 damage at a
    // total rate of 25 heals 50 * 25 / 100 = 12, rounded down.
    attacker.ChangeHPFor(Cause::drain, damageForeseeData.damageAmount * drainRate / 100, Defs::DAMAGE_TYPE::heal);
}

// Carries out the reset effects that work against their bearer's advantage for the player and in
// favour of the enemy. All four are looked up before the first clear, so no clear can affect a
// later answer.
void BattleManager::CleanUpEffects() {
    Character& player = Player();
    const bool resetBuffs = player.IsEffect(Defs::EFFECTS::resetBuffs);
    const bool resetGoodStatus = player.IsEffect(Defs::EFFECTS::resetGoodStatus);
    const bool resetBadStatus = enemy && enemy->IsEffect(Defs::EFFECTS::resetBadStatus);
    const bool resetDebuffs = enemy && enemy->IsEffect(Defs::EFFECTS::resetDebuffs);
    if (resetBuffs) player.clearBuff();
    if (resetGoodStatus) player.clearGoodStatus();
    if (resetDebuffs) enemy->clearDebuff();
    if (resetBadStatus) enemy->clearBadStatus();
}

void BattleManager::TurnCleanUp(int32_t& playerDamage, int32_t& enemyDamage) {
    if (!enemy) throw InputWrongException();
    Character& player = Player();
    // The slip damage found by the last look at the effects, not a fresh one.
    playerDamage = player.GetSlipDamage();
    enemyDamage = enemy->GetSlipDamage();
    // Both amounts were read beforehand, so the enemy still takes its slip damage when the player
    // falls to this one.
    player.ChangeHP(-playerDamage, Defs::DAMAGE_TYPE::poison);
    enemy->ChangeHP(-enemyDamage, Defs::DAMAGE_TYPE::poison);
    enemy->CountUpSkillTimers();
    enemy->OnAttack();
    parts.battleUI.SetHPDecrease(0);
}

// Prepares the next turn. If either side is dead the choice of attack and the effect updates are
// skipped, and RefleshData deals with the death.
void BattleManager::RefleshTurn() {
    if (enemy && !enemyDead && !playerDead) {
        // The enemy's effects, a silence about to run out included, still count for this choice.
        enemy->DecideNextAttack();
        enemy->RefleshTurn();
        Player().RefleshTurn();
    }
    RefleshData();
}

// Acts on deaths noted earlier. The player's comes first and starts the game-over animation just
// once; an enemy's death ends the battle.
void BattleManager::RefleshData() {
    if (playerDead && !isGameOverAnimeAlreadyCalled) {
        isGameOverAnimeAlreadyCalled = true;
        parts.battleUI.OnBeginPlayerDeadAnime();
        return;
    }
    if (enemyDead) {
        // Lowered before the battle ends, so the flag cannot end the next battle as well.
        enemyDead = false;
        BattleEnd();
    }
    // After BattleEnd there is no enemy, so this refreshes only the player's icons.
    OnChangeData();
}

// Tells the sides apart by address, not by ID; a character that is neither the current enemy nor
// the player is ignored.
void BattleManager::OnDead(Character& character, Defs::DAMAGE_TYPE damageType) {
    if (enemy && &character == enemy.get())
        OnEnemyDead();
    else if (&character == &Player())
        OnPlayerDead(damageType);
}

void BattleManager::OnEnemyDead() {
    enemyDead = true;
    // The second form follows from maniac level 3 on; its first death is no clear.
    if (IsLastBoss(*enemy) && parts.maniac.IsActive(ManiacManager::Type::Damoul))
        parts.gameStateManager.SetLastBossSecondForm();
    if (enemy->GetRank() == RANK_OF_DEFEAT_RANK8 && !IsLastBoss(*enemy))
        ReportToTrophies(Achievements::DefeatRank8, 1);
    if (Player().IsEffect(Defs::EFFECTS::paralyze)) ReportToTrophies(Achievements::WinInParalyze, 1);
}

void BattleManager::OnPlayerDead(Defs::DAMAGE_TYPE damageType) {
    ReportToTrophies(Achievements::FirstDeath, 1);
    ReportToTrophies(Achievements::Death100Times, 1);
    // A death starts this achievement's count over, in contrast to the reports around it, which
    // add to theirs.
    if (parts.trophyManager) parts.trophyManager->ResetClearTimesInternal(Achievements::Stable);
    if (enemy && IsDarkLord(*enemy)) ReportToTrophies(Achievements::DefeatedByDarkLord, 1);
    playerDead = true;
    PlayerDeadReason = damageType;
    parts.gameStateManager.OnGameOver();
}

void BattleManager::BattleEnd() {
    parts.battleUI.OnLeaveBattle();
    Character& player = Player();
    // Done before the relics act below, so what they give the player is not wiped together with
    // the battle's effects.
    player.ClearSkillEffects();
    TurnNum = 0;
    if (parts.dungeonManager.isGameClearedOnEvent())
        parts.gameStateManager.DefeatBoss();
    else
        parts.gameStateManager.EnterRewardState(enemy);
    // Released only after the reward state has received it. An empty pointer means no battle, and
    // the turn methods then throw InputWrongException.
    enemy.reset();
    // No previews outside a battle.
    damagesPlayerToEnemy.clear();
    damageEnemyToPlayer = DamageForeseeData();
    parts.battleUI.SetHPDecrease(0);
    parts.battleUI.ClearSkillPreviews();
    parts.battleUI.ClearForeseeData();
    RelicFunc::CheckAfterBattleEffect(player, player.GetCharacterRelics());
    parts.battleUI.ClearRegistNextAttack();
    if (parts.statistics) parts.statistics->EnemyDefeated();
}

void BattleManager::CallItemAnime(Defs::BATTLE_MOTION battleMotion, bool isRegisted) {
    parts.battleUI.OnBeginItemAnime(battleMotion, isRegisted);
}

ShownAction BattleManager::RunEnemyTurn() { return ShownAction::From(EnemyTurn()); }

// Lets TurnCleanUp fill both amounts through its references and returns them together for display.
SlipDamages BattleManager::RunTurnCleanUp() {
    SlipDamages slip;
    TurnCleanUp(slip.playerDamage, slip.enemyDamage);
    return slip;
}

// The trophy manager is optional; without one the report is dropped.
void BattleManager::ReportToTrophies(Achievements id, int32_t val) {
    if (parts.trophyManager) parts.trophyManager->ProceedAchievement(id, val);
}

}  // namespace qb
