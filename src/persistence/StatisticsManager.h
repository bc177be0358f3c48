#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "flow/IAchievementComponent.h"
#include "flow/IStatisticsComponent.h"
#include "host/services/ILog.h"
#include "persistence/HistorySaveLoad.h"
#include "persistence/IRunSetupStatisticsSink.h"
#include "persistence/IRunStatisticsSink.h"
#include "persistence/ISaveLoadTarget.h"
#include "persistence/StatisticsData.h"
#include "player/Player.h"

namespace qb {

// Counts what happens during one run and keeps its play clock; lives for the whole app. The record is
// saved with the run, passes its growing totals on to the achievements, and is copied into the
// history when the run ends.
class StatisticsManager final : public IRunSetupStatisticsSink,
                                public IRunStatisticsSink,
                                public IStatisticsComponent,
                                public ISaveLoadTarget {
public:
    using Achievements = IAchievementComponent::Achievements;

    StatisticsManager(IAchievementComponent& trophyManager, HistorySaveLoad& history, ILog& log);

    // IRunSetupStatisticsSink: the start of a new run.
    void ClearAllData() override;
    void SetDifficulty(Defs::DIFFICULTY_TYPE difficulty, int32_t maniacLevel) override;
    void SetJob(Defs::JOB_TYPE job) override;

    // IRunStatisticsSink: what happens while it is played.
    void EnemyDefeated() override;
    void DamageDealed(int32_t damageDealed) override;
    void DamageTaken(int32_t damageTaken) override;
    void BattleTurnPassed() override;
    void DamageBlocked(int32_t blockedDamage) override;
    void GoldEarned(int32_t earnedGold) override;
    void GoldUsed(int32_t usedGold) override;

    // The host's per-frame update: the frame's elapsed seconds go on the play clock unless it is stopped.
    void Update(float deltaSeconds);

    // The clear of a run: stops the clock, keeps the adventurer for the result screen, records the run
    // in the history as a win, and on hard or maniac reports the play time to FastClear.
    void CountStop(const Player& player);
    // The same with the adventurer already in its stored form (Player::ToJson).
    void CountStop(const nlohmann::json& player);

    const StatisticsData& GetData() const { return statisticsData; }
    const StatisticsData& GetStatisticsData() const { return statisticsData; }
    // The adventurer kept at the last clear, in its stored form; an empty record before any clear.
    const nlohmann::json& GetPlayerStored() const { return playerStored; }
    // That adventurer as a Player over the current catalogues, for the result screen; it reports to these
    // statistics like any player, though the screen only reads it. Throws DataFileError before any clear.
    std::unique_ptr<Player> RestorePlayerStored(const Player::Catalogues& catalogues);
    bool IsCountStopped() const { return countStopped; }

    void Achieve(Achievements id, int32_t val);

    // IStatisticsComponent
    int32_t GetGoldUsed() const override { return statisticsData.goldUsed; }
    int32_t GetDamageTaken() const override { return statisticsData.damageTaken; }

    // ISaveLoadTarget: the record as one value; the clock's stop and the kept adventurer are not saved.
    nlohmann::json Save() const override;
    AdoptStep Load(const nlohmann::json& stored) override;

private:
    IAchievementComponent& trophies;
    HistorySaveLoad& history;
    ILog& log;
    StatisticsData statisticsData;
    bool countStopped = false;
    nlohmann::json playerStored = nlohmann::json::object();
};

}  // namespace qb
