#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "battle/BattleSide.h"
#include "battle/DamageForeseeData.h"
#include "battle/Enemy.h"
#include "battle/IBattleAchievements.h"
#include "battle/IBattleOutcomeListener.h"
#include "battle/IBattlePlayerSource.h"
#include "battle/IBattlePresentation.h"
#include "battle/IBattleTipsChecker.h"
#include "battle/IBattleTurnSteps.h"
#include "battle/ICharacterDeathListener.h"
#include "battle/IDungeonClearQuery.h"
#include "battle/ITurnNumberSource.h"
#include "flow/IBattleComponent.h"
#include "persistence/IRunStatisticsSink.h"
#include "persistence/ManiacManager.h"
#include "rules/Defs.h"
#include "text/GameString.h"
#include "text/ILanguageSource.h"

namespace qb {

class IRandomSource;

// Runs one battle between the player and one enemy: the previews of every action the player could
// take and of the enemy's coming one, the player's and the enemy's actions, the slip damage and
// cool-downs at the turn's end, the countdown of effects, the deaths and the end of the battle. It
// keeps no time: its presentation shows each step and calls it back when the step has been shown.
class BattleManager final : public IBattleComponent,
                            public IBattleTurnSteps,
                            public ICharacterDeathListener,
                            public ITurnNumberSource {
public:
    // Everything the battle reaches. Reports whose receivers are optional may be null.
    struct Collaborators {
        IBattlePlayerSource& playerManager;
        IBattlePresentation& battleUI;
        IBattleOutcomeListener& gameStateManager;
        IDungeonClearQuery& dungeonManager;
        IRandomSource& random;
        const ManiacManager& maniac;
        const ILanguageSource& language;
        const GameString& texts;
        IRunStatisticsSink* statistics = nullptr;
        IBattleAchievements* trophyManager = nullptr;
        IBattleTipsChecker* tipsChecker = nullptr;
    };

    explicit BattleManager(const Collaborators& collaborators) : parts(collaborators) {}

    void BattleStart(std::shared_ptr<Enemy> e) override;
    // The player's action: key 0 is the normal attack, slot + 1 a skill whose use has been counted.
    // A key without a preview (no valid skill there) is InputWrongException and changes nothing.
    void UpdateTurn(int32_t playerSkillID);
    // The enemy acts at once; the answer is the preview of the action it took. This and TurnCleanUp
    // outside a battle are InputWrongException.
    DamageForeseeData EnemyTurn();
    void TurnCleanUp(int32_t& playerDamage, int32_t& enemyDamage);
    void RefleshTurn() override;
    void RefleshData() override;
    void OnDead(Character& character, Defs::DAMAGE_TYPE damageType) override;
    void DoAttack(Character& attacker, Character& defender, const DamageForeseeData& damageForeseeData);
    void CleanUpEffects();
    void CallItemAnime(Defs::BATTLE_MOTION battleMotion, bool isRegisted);
    void OnChangeData();
    void BattleEnd();

    const std::shared_ptr<Enemy>& GetEnemy() const { return enemy; }
    bool IsEnemyDead() const override { return enemyDead; }
    bool IsPlayerDead() const override { return playerDead; }
    int32_t GetTurnNum() const override { return TurnNum; }
    void SetTurnNum(int32_t value) { TurnNum = value; }
    Defs::DAMAGE_TYPE GetPlayerDeadReason() const { return PlayerDeadReason; }
    void SetPlayerDeadReason(Defs::DAMAGE_TYPE value) { PlayerDeadReason = value; }
    bool IsGameOverAnimeAlreadyCalled() const { return isGameOverAnimeAlreadyCalled; }
    const std::map<int32_t, DamageForeseeData>& GetDamagesPlayerToEnemy() const { return damagesPlayerToEnemy; }
    const DamageForeseeData& GetDamageEnemyToPlayer() const { return damageEnemyToPlayer; }

    // The steps as the presentation's sequencer calls them.
    ShownAction RunEnemyTurn() override;
    SlipDamages RunTurnCleanUp() override;

private:
    Character& Player() { return parts.playerManager.GetPlayer(); }
    void ReportToTrophies(IBattleAchievements::Achievements id, int32_t val);
    // Blocked damage and the survived explosion, after every enemy action on the player.
    void ReportAttackOnPlayer(const Attack& attack, int32_t damageAmount);
    void ApplySelfEffects(Character& attacker, const Attack& attack);
    void OnEnemyDead();
    void OnPlayerDead(Defs::DAMAGE_TYPE damageType);

    Collaborators parts;
    std::shared_ptr<Enemy> enemy;
    int32_t TurnNum = 0;
    bool isGameOverAnimeAlreadyCalled = false;
    std::map<int32_t, DamageForeseeData> damagesPlayerToEnemy;
    DamageForeseeData damageEnemyToPlayer;
    bool enemyDead = false;
    bool playerDead = false;
    Defs::DAMAGE_TYPE PlayerDeadReason = Defs::DAMAGE_TYPE::normal;
};

}  // namespace qb
