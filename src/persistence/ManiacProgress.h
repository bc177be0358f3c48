#pragma once

#include <cstdint>
#include <string>

#include "host/services/IPreferenceStore.h"
#include "rules/Defs.h"

namespace qb {

// The maniac levels the player has unlocked and selected, and the difficulties ever cleared, kept in
// the preference store. Unlocks only grow: clearing the highest level cleared so far opens the next.
class ManiacProgress {
public:
    static inline const std::string KEY_SETTING_MANIAC_LEVEL = "SETTING_MANIAC_LEVEL";
    static inline const std::string KEY_CLEARED_NORMAL = "GROVAL_CLEARED_NORMAL";
    static inline const std::string KEY_CLEARED_HARD = "GROVAL_CLEARED_HARD";
    static inline const std::string KEY_CLEARED_MANIAC = "GROVAL_CLEARED_MANIAC";

    explicit ManiacProgress(IPreferenceStore& store) : prefs(store) {}

    // The highest maniac level ever cleared; 0 before the first clear.
    int32_t GetClearedManiac() const;
    bool IsClearedHard() const;
    bool IsClearedNormal() const;

    // The level selector offers 1 to this bound: one above the best clear, at most MANIAC_LEVEL_MAX.
    int32_t GetSelectableMax() const;
    // The selected level, kept inside 1..GetSelectableMax() (a level never selected reads as 1).
    int32_t GetSelectedLevel() const;
    bool CanRaise() const;
    bool CanLower() const;
    // Each change is stored at once; a change that is not possible does nothing.
    void Raise();
    void Lower();

    // A run of this difficulty and level has been won.
    void RecordClear(Defs::DIFFICULTY_TYPE difficulty, int32_t maniacLV);

private:
    IPreferenceStore& prefs;
};

}  // namespace qb
