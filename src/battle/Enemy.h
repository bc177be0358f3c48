#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/Character.h"
#include "battle/EnemyAttackData.h"
#include "battle/ITurnNumberSource.h"
#include "persistence/IRunStatisticsSink.h"
#include "persistence/ManiacManager.h"
#include "rules/Catalogues.h"
#include "rules/EnemyParameter.h"

namespace qb {

class IRandomSource;

// What every enemy of a run needs: the attack catalogue, the run's difficulty and maniac modifiers,
// the random source of its choices, the battle's turn number (for the turn limit) and the statistics
// that count the damage it takes. The references outlive every enemy of the run.
struct EnemyContext {
    const AttackData& attacks;
    const ManiacManager& maniac;
    IRandomSource& random;
    const ITurnNumberSource& turns;
    IRunStatisticsSink* statistics = nullptr;
};

// The combatant the player fights: made from its catalogue record with the difficulty and maniac
// adjustments, with attack slots that have weights and cool-downs and a last slot for the turn limit.
// Before each of its turns it chooses its next attack, so the player can read it a turn ahead.
class Enemy final : public Character {
public:
    // The enemy keeps a reference to its record, which belongs to the catalogue and outlives it.
    Enemy(const EnemyParameter& enemyParam, int32_t baseRank, const EnemyContext& context);
    Enemy(EnemyParameter&& enemyParam, int32_t baseRank, const EnemyContext& context) = delete;

    // Reads the stored form ("enemyAttackData", "ID", "BaseRank") back. The stats are those of an enemy
    // made afresh from its record for this run (same difficulty and modifiers), so a reload shows the
    // same enemy; effects, HP losses and the reservation are not stored.
    static std::unique_ptr<Enemy> FromJson(const nlohmann::json& j, const EnemyData& enemies,
                                           const EnemyContext& context);
    nlohmann::json ToJson() const;

    // Base stats of a record for this run: maniac modifiers, then the normal-difficulty reduction.
    static int32_t CalcBaseHP(const EnemyParameter& param, bool isNormal, const ManiacManager& maniac);
    static int32_t CalcBaseATK(const EnemyParameter& param, bool isNormal, const ManiacManager& maniac);
    static int32_t CalcBaseDEF(const EnemyParameter& param, bool isNormal, const ManiacManager& maniac);

    // Puts the maniac replacement attacks in place of the slots they name, while Skill1 is active.
    void ReplaceEnemyAttack(const AttackData& attackData);
    void DecideNextAttack();
    void DecideNextAttackNormal();
    // Makes attack slot `slot` the next attack, as if it had been chosen (its follow-up is reserved as
    // a choice reserves it). A slot outside the pattern is InputWrongException and changes nothing.
    void SetNextAttack(int32_t slot);
    bool IsTurnLimit() const;
    void CountUpSkillTimers();
    void OnAttack();

    int32_t GetNextAttackDamageBase() const;
    Attack CreateAttack(IRandomSource& random) override;
    Defs::REGIST_STRENGTH GetElementRegist(Defs::ELEMENTS element) const;
    Defs::REGIST_STRENGTH GetEffectRegist(Defs::EFFECTS effect) const;
    int32_t GetElementRegistValue(const std::vector<Defs::ELEMENTS>& elements) const override;
    int32_t GetEffectRegistValue(const Effect& effect) const override;
    void OnSilenced() override;
    // Counts the loss (up to the HP held) as damage dealt, then the change of every character.
    void ChangeHP(int32_t val, Defs::DAMAGE_TYPE damageType) override;

    std::string GetName(Defs::LANGUAGE language) const;
    int32_t GetRank() const { return enemyParameter->Rank; }
    Defs::ENEMY_STATUS_CHANGE_TYPE GetStatusChangeType() const { return enemyParameter->StatusChangeType; }
    Defs::RARITY GetRarity() const { return enemyParameter->Rarity; }
    const AttackParameter& NextAttack() const;
    const std::vector<EnemyAttackData>& GetEnemyAttackData() const { return enemyAttackData; }
    const std::string& GetSprite() const { return enemyParameter->EnemySprite; }
    const std::string& GetMaterial() const { return enemyParameter->EnemyMaterial; }
    const EnemyParameter& GetEnemyParameter() const { return *enemyParameter; }

    int32_t GetBaseRank() const { return BaseRank; }
    void SetBaseRank(int32_t value) { BaseRank = value; }
    int32_t GetID() const { return ID; }
    void SetID(int32_t value) { ID = value; }
    int32_t GetReservedAttackData() const { return reservedAttackData; }
    int32_t GetNextAttackID() const { return nextAttackID; }

    // Only the restoring path can make this key: an enemy whose slots are still to be filled.
    class RestoreKey {
        friend class Enemy;
        RestoreKey() = default;
    };
    Enemy(RestoreKey, const EnemyParameter& enemyParam, const EnemyContext& context);

private:
    bool IsNormal() const;
    bool IsUsableNow(const EnemyAttackData& slot, bool silenced) const;

    EnemyContext context;
    int32_t BaseRank = 0;
    std::vector<EnemyAttackData> enemyAttackData;
    const EnemyParameter* enemyParameter;
    int32_t ID = 0;
    int32_t reservedAttackData = 0;
    int32_t nextAttackID = 0;
};

}  // namespace qb
