#pragma once

#include <cstdint>
#include <string>

#include "battle/IBattleAchievements.h"
#include "flow/IAchievementComponent.h"
#include "host/services/ILog.h"
#include "host/services/IPreferenceStore.h"
#include "persistence/AchievementIdentifiers.h"
#include "persistence/AchievementTable.h"
#include "persistence/IGameServicesClient.h"

namespace qb {

// The twenty-five achievements: their progress in the preference store, the decision when one is
// earned, and the report of unlocks and steps to the game-services client. Lives for the whole app.
class TrophyManager final : public IAchievementComponent, public IBattleAchievements {
public:
    using Achievements = IAchievementComponent::Achievements;

    static constexpr const char* VALUE_KEY_PREFIX = "ACHIEVEVAL";
    static constexpr const char* BOOL_KEY_PREFIX = "ACHIEVEBOOL";
    static constexpr const char* STABLE_STREAK_KEY = "ACHIEVEINTERNAL_STABLE";
    // The stored best of a lower-is-better achievement before any report.
    static constexpr int32_t LOWER_IS_BETTER_START = 2147483647;

    TrophyManager(IPreferenceStore& preferences, IGameServicesClient& client, AchievementIdentifiers identifiers,
                  ILog& log);

    // When the component starts: activate the client, sign in, and log every achievement's state.
    void Start();

    void ProceedAchievement(Achievements id, int32_t val) override;
    void CountUpStable() override;
    // At every death: the streak of hard clears starts again. Only Stable has a streak.
    void ResetClearTimesInternal(Achievements id) override;

    int32_t GetValue(Achievements id) const;
    void SetValue(Achievements id, int32_t val);
    bool GetBool(Achievements id) const;
    void SetBool(Achievements id, bool val);
    int32_t GetStableStreak() const { return preferences.GetInt(STABLE_STREAK_KEY, 0); }

    // Asks the client to earn the achievement, unless it is known to be earned already.
    void Achieve(Achievements id);
    // Asks the client to add `val` steps to a counted achievement.
    void IncreaseProceed(Achievements id, int32_t val);
    // The game-services screen of achievements (the title's button).
    void ShowAchievements() { client.ShowAchievementsUI(); }

    const std::string& GetEndPoint(Achievements id) const { return identifiers.Get(id); }
    static const std::string& GetValueKey(Achievements id);
    static const std::string& GetBoolKey(Achievements id);

private:
    void ProceedScore(const AchievementTable::Row& row, int32_t val);

    IPreferenceStore& preferences;
    IGameServicesClient& client;
    AchievementIdentifiers identifiers;
    ILog& log;
};

}  // namespace qb
