/*
 * Checks how clears and the level selector change the stored maniac progress, over an in-memory
 * preference store. Two stored numbers matter here: the best maniac level cleared and the level
 * selected. RecordClear moves both when the clear beats the best, while Raise and Lower move just
 * the selection, between 1 and one above the best, with 10 as the ceiling. The tests seed and read
 * the store by literal key, so the stored names are checked along with the arithmetic.
 */
#include <gtest/gtest.h>

#include "host/null/MemoryPreferenceStore.h"
#include "persistence/ManiacProgress.h"

namespace qb {
namespace {

using Defs::DIFFICULTY_TYPE;

// The names are part of the stored data: with a renamed constant, values written under the former
// name would no longer be found.
TEST(ManiacProgressTest, KeysAreSpeltAsStored) {
    EXPECT_EQ(ManiacProgress::KEY_SETTING_MANIAC_LEVEL, "SETTING_MANIAC_LEVEL");
    EXPECT_EQ(ManiacProgress::KEY_CLEARED_NORMAL, "GROVAL_CLEARED_NORMAL");
    EXPECT_EQ(ManiacProgress::KEY_CLEARED_HARD, "GROVAL_CLEARED_HARD");
    EXPECT_EQ(ManiacProgress::KEY_CLEARED_MANIAC, "GROVAL_CLEARED_MANIAC");
}

TEST(ManiacProgressTest, AManiacClearUnlocksAndSelectsTheNextLevelOnlyWhenItIsANewBest) {
    // The member selected is compared only when selectionWritten is true; the 0 in the other rows
    // is a filler.
    struct Case { int32_t bestBefore, cleared, bestAfter; bool selectionWritten; int32_t selected; };
    // A best of 5 and a clear of 6 store 6 and select 7. A best of 9 and a clear of 10 store 10
    // and select 10, because there is no level 11. A clear at or below the best, such as 3 against
    // 5, writes no selection.
    for (const Case c : {Case{0, 1, 1, true, 2}, {5, 3, 5, false, 0}, {5, 6, 6, true, 7}, {9, 10, 10, true, 10},
                         {10, 10, 10, false, 0}}) {
        SCOPED_TRACE(c.cleared);
        MemoryPreferenceStore prefs;
        prefs.SetInt("GROVAL_CLEARED_MANIAC", c.bestBefore);
        ManiacProgress(prefs).RecordClear(DIFFICULTY_TYPE::maniac, c.cleared);
        EXPECT_EQ(prefs.GetInt("GROVAL_CLEARED_MANIAC"), c.bestAfter);
        EXPECT_EQ(prefs.HasKey("SETTING_MANIAC_LEVEL"), c.selectionWritten);
        if (c.selectionWritten) {
            EXPECT_EQ(prefs.GetInt("SETTING_MANIAC_LEVEL"), c.selected);
        }
    }
}

TEST(ManiacProgressTest, ClearingLevelTenKeepsTheSelectionAtTen) {
    MemoryPreferenceStore prefs;
    prefs.SetInt("GROVAL_CLEARED_MANIAC", 9);
    prefs.SetInt("SETTING_MANIAC_LEVEL", 10);
    ManiacProgress(prefs).RecordClear(DIFFICULTY_TYPE::maniac, 10);
    EXPECT_EQ(prefs.GetInt("SETTING_MANIAC_LEVEL"), 10);
    EXPECT_EQ(ManiacProgress(prefs).GetSelectableMax(), 10);
}

TEST(ManiacProgressTest, NormalAndHardClearsAreRememberedWithoutTouchingManiacLevels) {
    MemoryPreferenceStore prefs;
    ManiacProgress progress(prefs);
    EXPECT_FALSE(progress.IsClearedNormal());
    EXPECT_FALSE(progress.IsClearedHard());
    progress.RecordClear(DIFFICULTY_TYPE::hard, 0);
    EXPECT_TRUE(progress.IsClearedHard());
    EXPECT_FALSE(progress.IsClearedNormal());
    progress.RecordClear(DIFFICULTY_TYPE::normal, 0);
    EXPECT_EQ(prefs.GetInt("GROVAL_CLEARED_NORMAL"), 1);
    EXPECT_FALSE(prefs.HasKey("GROVAL_CLEARED_MANIAC"));
    EXPECT_FALSE(prefs.HasKey("SETTING_MANIAC_LEVEL"));
}

TEST(ManiacProgressTest, TheSelectorMovesBetweenOneAndTheUnlockedBoundAndStoresEveryChange) {
    MemoryPreferenceStore prefs;
    // A best of 2 unlocks level 3, so the selector may move from 1 to 3.
    prefs.SetInt("GROVAL_CLEARED_MANIAC", 2);
    ManiacProgress progress(prefs);
    EXPECT_EQ(progress.GetSelectableMax(), 3);
    EXPECT_EQ(progress.GetSelectedLevel(), 1);  // never selected
    EXPECT_FALSE(progress.CanLower());
    progress.Lower();
    EXPECT_FALSE(prefs.HasKey("SETTING_MANIAC_LEVEL"));
    progress.Raise();
    EXPECT_EQ(prefs.GetInt("SETTING_MANIAC_LEVEL"), 2);
    progress.Raise();
    EXPECT_EQ(prefs.GetInt("SETTING_MANIAC_LEVEL"), 3);
    EXPECT_FALSE(progress.CanRaise());
    progress.Raise();
    EXPECT_EQ(prefs.GetInt("SETTING_MANIAC_LEVEL"), 3);
    progress.Lower();
    EXPECT_EQ(prefs.GetInt("SETTING_MANIAC_LEVEL"), 2);
}

TEST(ManiacProgressTest, TheSelectorShowsLevelOneBeforeAnyChangeAndItsClearUnlocksTheNext) {
    MemoryPreferenceStore prefs;
    ManiacProgress progress(prefs);
    EXPECT_EQ(progress.GetSelectedLevel(), 1);
    progress.RecordClear(DIFFICULTY_TYPE::maniac, progress.GetSelectedLevel());
    EXPECT_EQ(prefs.GetInt("GROVAL_CLEARED_MANIAC"), 1);
    EXPECT_EQ(prefs.GetInt("SETTING_MANIAC_LEVEL"), 2);
}

TEST(ManiacProgressTest, ADamagedSelectionIsKeptInsideTheUnlockedLevels) {
    struct Case { int32_t stored, read; };
    // With a best of 2 the range is 1 to 3, so 0 and -4 read as 1, and 7 and 99 read as 3.
    for (const Case c : {Case{0, 1}, {-4, 1}, {7, 3}, {99, 3}}) {
        SCOPED_TRACE(c.stored);
        MemoryPreferenceStore prefs;
        prefs.SetInt("GROVAL_CLEARED_MANIAC", 2);
        prefs.SetInt("SETTING_MANIAC_LEVEL", c.stored);
        EXPECT_EQ(ManiacProgress(prefs).GetSelectedLevel(), c.read);
    }
}

}  // namespace
}  // namespace qb
