/*
 * Turns achievement reports into stored progress and unlock requests. ProceedAchievement chooses a
 * path by the table row's kind: a one-time report goes straight to Achieve, a counted one adds a
 * step both in the store and at the client, and a scored one is first compared with the stored
 * best. Achieve sets the earned flag only when the client confirms the unlock. The callbacks
 * handed to the client capture this object, so it must outlive any call still open.
 */
#include "persistence/TrophyManager.h"

#include <vector>

#include "persistence/CountMath.h"
#include "rules/NotImplementedError.h"

namespace qb {

namespace {

struct AchievementKeys {
    std::string value;
    std::string flag;
};

// The two preference keys of every achievement, in the order of its value, made once: a battle's
// counts are read and written at every blow.
const AchievementKeys& KeysOf(IAchievementComponent::Achievements id) {
    // Built at the first call and not changed afterwards, so the references handed out stay valid.
    static const std::vector<AchievementKeys> keys = [] {
        std::vector<AchievementKeys> made;
        for (const AchievementTable::Row& row : AchievementTable::Rows())
            made.push_back({TrophyManager::VALUE_KEY_PREFIX + std::string(row.name),
                            TrophyManager::BOOL_KEY_PREFIX + std::string(row.name)});
        return made;
    }();
    // Find refuses a value outside the table before the index is used.
    return keys[static_cast<size_t>(&AchievementTable::Find(id) - AchievementTable::Rows().data())];
}

}  // namespace

TrophyManager::TrophyManager(IPreferenceStore& preferenceStore, IGameServicesClient& servicesClient,
                             AchievementIdentifiers serviceIdentifiers, ILog& logSink)
    : preferences(preferenceStore), client(servicesClient), identifiers(std::move(serviceIdentifiers)), log(logSink) {}

const std::string& TrophyManager::GetValueKey(Achievements id) { return KeysOf(id).value; }

const std::string& TrophyManager::GetBoolKey(Achievements id) { return KeysOf(id).flag; }

void TrophyManager::Start() {
    client.Activate();
    client.Authenticate([this](bool success) {
        if (success) log.Info("LogIN");
    });
    // The sign-in's result is only logged, so this listing does not depend on it.
    for (const auto& row : AchievementTable::Rows())
        log.Info(std::string(row.name) + ";" + (GetBool(row.id) ? "True" : "False") + "(" +
                 std::to_string(GetValue(row.id)) + ")");
}

int32_t TrophyManager::GetValue(Achievements id) const {
    const auto& row = AchievementTable::Find(id);
    // With nothing stored, a lower-is-better row starts at the largest int32, so a first report of
    // 300 already beats it.
    return preferences.GetInt(GetValueKey(id), row.lowerIsBetter ? LOWER_IS_BETTER_START : 0);
}

void TrophyManager::SetValue(Achievements id, int32_t val) { preferences.SetInt(GetValueKey(id), val); }

bool TrophyManager::GetBool(Achievements id) const { return preferences.GetInt(GetBoolKey(id), 0) == 1; }

void TrophyManager::SetBool(Achievements id, bool val) { preferences.SetInt(GetBoolKey(id), val ? 1 : 0); }

void TrophyManager::ProceedAchievement(Achievements id, int32_t val) {
    const auto& row = AchievementTable::Find(id);
    switch (row.kind) {
        case AchievementTable::Kind::oneTime:
            SetValue(id, val);
            Achieve(id);
            return;
        case AchievementTable::Kind::counted:
            // The report's value does not matter: every report is one step.
            SetValue(id, SaturatingAdd(GetValue(id), 1));
            // This path does not call Achieve, so a counted achievement's flag is not set here.
            IncreaseProceed(id, 1);
            return;
        case AchievementTable::Kind::scored: ProceedScore(row, val); return;
    }
    // Reached only when the row holds a kind outside the three cases.
    throw NotImplementedError("TrophyManager::ProceedAchievement: no kind for " + std::string(row.name));
}

void TrophyManager::ProceedScore(const AchievementTable::Row& row, int32_t val) {
    const int32_t stored = GetValue(row.id);
    if (row.lowerIsBetter) {
        // An equal report passes on to the line check, which gives an unlock refused earlier
        // another try.
        if (stored < val) return;
        SetValue(row.id, val);
        if (val <= row.line) Achieve(row.id);
    } else {
        if (stored > val) return;
        SetValue(row.id, val);
        if (val >= row.line) Achieve(row.id);
    }
}

void TrophyManager::CountUpStable() {
    const int32_t streak = SaturatingAdd(GetStableStreak(), 1);
    preferences.SetInt(STABLE_STREAK_KEY, streak);
    // The best is stored apart from the streak: with a best of 5, a streak of 4 is saved but not
    // reported, and 6 is.
    if (GetValue(Achievements::Stable) < streak) ProceedAchievement(Achievements::Stable, streak);
}

void TrophyManager::ResetClearTimesInternal(Achievements id) {
    if (id != Achievements::Stable)
        throw NotImplementedError("TrophyManager::ResetClearTimesInternal: " +
                                  std::string(AchievementTable::GetName(id)) + " keeps no streak");
    // Only the running streak is cleared; the best kept as Stable's value stays.
    preferences.SetInt(STABLE_STREAK_KEY, 0);
}

void TrophyManager::Achieve(Achievements id) {
    if (GetBool(id)) return;
    // The callback takes its own copy, so it can name the achievement after this method has
    // returned.
    const std::string name(AchievementTable::GetName(id));
    // A refusal leaves the flag at 0, so the next qualifying report asks again.
    client.ReportProgress(identifiers.Get(id), 100.0, [this, id, name](bool success) {
        if (success)
            SetBool(id, true);
        else
            log.Warning("Error at Achieve:" + name);
    });
}

void TrophyManager::IncreaseProceed(Achievements id, int32_t val) {
    const std::string name(AchievementTable::GetName(id));
    client.IncrementAchievement(identifiers.Get(id), val, [this, name](bool success) {
        if (!success) log.Warning("ERROR at Increment:" + name);
    });
}

}  // namespace qb
