/*
 * Accumulates one run's counts and play time in a single record and passes some of the growing
 * totals to the achievements. A run starts with ClearAllData, collects through the event methods
 * and Update, and ends in CountStop, which freezes the clock and hands the record to the history.
 * Save and Load exchange the record as JSON; Load validates first and leaves the change to the
 * step it returns.
 */
#include "persistence/StatisticsManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "persistence/CountMath.h"
#include "rules/RuleMath.h"

namespace qb {

namespace {

// Six significant digits, as a stream writes a float (printf's %g), without building a stream.
std::string SecondsText(float seconds) {
    // Six digits with sign, point and exponent fit well within 32 characters, so the conversion
    // cannot run out of room. For example, 75.25 gives "75.25" and 1234567 gives "1.23457e+06".
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), static_cast<double>(seconds),
                                       std::chars_format::general, 6);
    return std::string(text.data(), written.ptr);
}

}  // namespace

StatisticsManager::StatisticsManager(IAchievementComponent& trophyManager, HistorySaveLoad& historySaveLoad,
                                     ILog& logSink)
    : trophies(trophyManager), history(historySaveLoad), log(logSink) {}

void StatisticsManager::ClearAllData() {
    // playerStored is left alone, so the adventurer of the last clear stays readable after a new
    // run has begun.
    statisticsData = StatisticsData{};
    countStopped = false;
    log.Info("[StatisticsManager] Clear all data");
}

void StatisticsManager::SetDifficulty(Defs::DIFFICULTY_TYPE difficulty, int32_t maniacLevel) {
    statisticsData.difficulty = difficulty;
    statisticsData.maniacLevel = maniacLevel;
}

void StatisticsManager::SetJob(Defs::JOB_TYPE job) { statisticsData.job = job; }

void StatisticsManager::EnemyDefeated() { statisticsData.enemyDefeated = SaturatingAdd(statisticsData.enemyDefeated, 1); }

void StatisticsManager::DamageDealed(int32_t damageDealed) {
    // A heal arrives as a negative change and is not damage.
    if (damageDealed < 0) return;
    statisticsData.damageDealed = SaturatingAdd(statisticsData.damageDealed, damageDealed);
    // The achievement gets the running total, not the single hit: starting from zero, hits of 30
    // and 20 report 30 and then 50.
    Achieve(Achievements::MuchDamage, statisticsData.damageDealed);
}

void StatisticsManager::DamageTaken(int32_t damageTaken) {
    if (damageTaken < 0) return;
    statisticsData.damageTaken = SaturatingAdd(statisticsData.damageTaken, damageTaken);
}

void StatisticsManager::BattleTurnPassed() {
    statisticsData.battleTurnPassed = SaturatingAdd(statisticsData.battleTurnPassed, 1);
}

void StatisticsManager::DamageBlocked(int32_t blockedDamage) {
    statisticsData.blockedDamage = SaturatingAdd(statisticsData.blockedDamage, blockedDamage);
    Achieve(Achievements::MuchBlock, statisticsData.blockedDamage);
}

void StatisticsManager::GoldEarned(int32_t earnedGold) {
    statisticsData.goldEarned = SaturatingAdd(statisticsData.goldEarned, earnedGold);
    Achieve(Achievements::MuchMoney, statisticsData.goldEarned);
    log.Info("[StatisticsManager] " + SecondsText(statisticsData.gameTime));
}

void StatisticsManager::GoldUsed(int32_t usedGold) {
    statisticsData.goldUsed = SaturatingAdd(statisticsData.goldUsed, usedGold);
}

void StatisticsManager::Update(float deltaSeconds) {
    // A host that hands over a broken frame time must not poison the stored play time.
    if (countStopped || !std::isfinite(deltaSeconds) || deltaSeconds <= 0.0f) return;
    statisticsData.gameTime += deltaSeconds;
}

void StatisticsManager::CountStop(const Player& player) { CountStop(player.ToJson()); }

std::unique_ptr<Player> StatisticsManager::RestorePlayerStored(const Player::Catalogues& catalogues) {
    return Player::FromJson(playerStored, catalogues, *this);
}

void StatisticsManager::CountStop(const nlohmann::json& player) {
    // Only the clock stops; the event methods do not look at this flag and go on counting. The
    // history is given the record as it stands at this moment.
    countStopped = true;
    playerStored = player;
    history.AddData(statisticsData, player, true, "");
    const bool hardRun = statisticsData.difficulty == Defs::DIFFICULTY_TYPE::hard ||
                         statisticsData.difficulty == Defs::DIFFICULTY_TYPE::maniac;
    if (!hardRun) return;
    log.Info("[StatisticsManager] Clear time " + SecondsText(statisticsData.gameTime));
    // The largest float below 2^31: a longer time still reports as a whole number of seconds.
    const float seconds = std::min(statisticsData.gameTime, 2147483520.0f);
    // The cap is 2^31 - 128, because floats just below 2^31 lie 128 apart. INT32_MAX itself would
    // become 2147483648 as a float, which no longer fits an int32_t.
    Achieve(Achievements::FastClear, RoundHalfEven(seconds));
}

void StatisticsManager::Achieve(Achievements id, int32_t val) { trophies.ProceedAchievement(id, val); }

nlohmann::json StatisticsManager::Save() const { return statisticsData.ToJson(); }

ISaveLoadTarget::AdoptStep StatisticsManager::Load(const nlohmann::json& stored) {
    const StatisticsData loaded = StatisticsData::FromJson(stored);
    // The record is captured by value because SaveLoadManager runs the step after the JSON it came
    // from is gone. Adopting it leaves countStopped and playerStored as they are.
    return [this, loaded] {
        statisticsData = loaded;
        log.Info("[Statistics] " + std::to_string(loaded.enemyDefeated) + ", " + std::to_string(loaded.damageDealed) +
                 ", " + std::to_string(loaded.damageTaken) + ", " + std::to_string(loaded.battleTurnPassed) + ", " +
                 SecondsText(loaded.gameTime));
    };
}

}  // namespace qb
