/*
 * Derives the level selector's state from stored numbers each time it is asked, keeping no copy of
 * its own. The cleared level sets the upper bound, the bound limits the selected level, and
 * raising, lowering or recording a win writes back to the same store.
 */
#include "persistence/ManiacProgress.h"

#include <algorithm>

#include "rules/NotImplementedError.h"

namespace qb {

int32_t ManiacProgress::GetClearedManiac() const { return prefs.GetInt(KEY_CLEARED_MANIAC, 0); }

bool ManiacProgress::IsClearedHard() const { return prefs.GetInt(KEY_CLEARED_HARD, 0) == 1; }

bool ManiacProgress::IsClearedNormal() const { return prefs.GetInt(KEY_CLEARED_NORMAL, 0) == 1; }

int32_t ManiacProgress::GetSelectableMax() const {
    // With nothing cleared this gives 0 + 1 = 1; a negative stored value also yields 1, so
    // GetSelectedLevel's clamp keeps a lower bound no higher than its upper one.
    return std::clamp(GetClearedManiac() + 1, 1, Defs::MANIAC_LEVEL_MAX);
}

int32_t ManiacProgress::GetSelectedLevel() const {
    // A stored value outside the selectable range (a damaged store) is shown and used as its nearest level.
    return std::clamp(prefs.GetInt(KEY_SETTING_MANIAC_LEVEL, 1), 1, GetSelectableMax());
}

bool ManiacProgress::CanRaise() const { return GetSelectedLevel() < GetSelectableMax(); }

bool ManiacProgress::CanLower() const { return GetSelectedLevel() > 1; }

void ManiacProgress::Raise() {
    if (CanRaise()) prefs.SetInt(KEY_SETTING_MANIAC_LEVEL, GetSelectedLevel() + 1);
}

void ManiacProgress::Lower() {
    if (CanLower()) prefs.SetInt(KEY_SETTING_MANIAC_LEVEL, GetSelectedLevel() - 1);
}

void ManiacProgress::RecordClear(Defs::DIFFICULTY_TYPE difficulty, int32_t maniacLV) {
    switch (difficulty) {
        case Defs::DIFFICULTY_TYPE::maniac: {
            const int32_t old = GetClearedManiac();
            const int32_t best = std::max(old, maniacLV);
            prefs.SetInt(KEY_CLEARED_MANIAC, best);
            // Only a new best moves the selection: from best 3, winning level 4 selects 5, while
            // winning level 2 leaves the player's choice alone.
            if (best != old) prefs.SetInt(KEY_SETTING_MANIAC_LEVEL, std::min(Defs::MANIAC_LEVEL_MAX, best + 1));
            return;
        }
        case Defs::DIFFICULTY_TYPE::hard: prefs.SetInt(KEY_CLEARED_HARD, 1); return;
        case Defs::DIFFICULTY_TYPE::normal: prefs.SetInt(KEY_CLEARED_NORMAL, 1); return;
    }
    throw NotImplementedError("ManiacProgress::RecordClear: no rule for this difficulty");
}

}  // namespace qb
