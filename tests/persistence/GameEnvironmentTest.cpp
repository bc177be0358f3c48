/*
 * Checks the player's options, stored as integers under "ENVVAL" plus the option's name, with a
 * version under "ENVVER". GetValue first compares the stored version with ENV_VER. If they differ,
 * it adds the options not yet stored, writes the version and only then reads. SetValue writes any
 * number without this step, and SetValueInRange refuses numbers outside the option's range. The
 * values live in the store alone, so all copies of an environment see the same state.
 */
#include "persistence/GameEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "host/null/FixedSystemInfo.h"
#include "host/null/MemoryPreferenceStore.h"
#include "rules/NotImplementedError.h"

namespace qb {
namespace {

using EnvID = GameEnvironment::EnvID;

// The loops over this list check only what is in it, so a new option has to be added here by hand.
constexpr EnvID ALL_OPTIONS[] = {EnvID::enableTips,           EnvID::enableCameraMove, EnvID::enableShortPush,
                                 EnvID::enableSimpleRegistUI, EnvID::enableBattleAnimeAccel,
                                 EnvID::volumeBGM,            EnvID::volumeSE,         EnvID::enableAlertOnSkip,
                                 EnvID::language};

TEST(GameEnvironmentTest, KeysAreThePrefixAndTheMemberName) {
    // The keys are written out in full because stored preferences are found by them; a renamed
    // option would lose its saved value.
    const std::map<EnvID, std::string> expected = {
        {EnvID::enableTips, "ENVVALenableTips"},
        {EnvID::enableCameraMove, "ENVVALenableCameraMove"},
        {EnvID::enableShortPush, "ENVVALenableShortPush"},
        {EnvID::enableSimpleRegistUI, "ENVVALenableSimpleRegistUI"},
        {EnvID::enableBattleAnimeAccel, "ENVVALenableBattleAnimeAccel"},
        {EnvID::volumeBGM, "ENVVALvolumeBGM"},
        {EnvID::volumeSE, "ENVVALvolumeSE"},
        {EnvID::enableAlertOnSkip, "ENVVALenableAlertOnSkip"},
        {EnvID::language, "ENVVALlanguage"},
    };
    for (const auto& [id, key] : expected) EXPECT_EQ(GameEnvironment::GetKey(id), key);
    EXPECT_EQ(GameEnvironment::ENV_VER, 5);
    EXPECT_THROW(GameEnvironment::GetKey(static_cast<EnvID>(9)), NotImplementedError);
}

TEST(GameEnvironmentTest, AFreshInstallReadsTheDefaultsAndTheLanguageOfTheDevice) {
    struct Case {
        const char* systemLanguage;
        int32_t language;
    };
    // Japanese gives 0; the other languages here, and an unknown one given as an empty text, give
    // 1.
    for (const Case& c : {Case{"ja", 0}, {"en", 1}, {"de", 1}, {"", 1}}) {
        SCOPED_TRACE(c.systemLanguage);
        MemoryPreferenceStore store;
        const FixedSystemInfo device(c.systemLanguage);
        const GameEnvironment env(store, device);

        // This first read finds no version and triggers the fill-in; the reads after it find the
        // options in place.
        EXPECT_EQ(env.GetValue(EnvID::language), c.language);
        EXPECT_EQ(env.GetValue(EnvID::volumeBGM), 5);
        EXPECT_EQ(env.GetValue(EnvID::volumeSE), 5);
        EXPECT_EQ(env.GetValue(EnvID::enableBattleAnimeAccel), 0);
        for (const EnvID id : {EnvID::enableTips, EnvID::enableCameraMove, EnvID::enableShortPush,
                               EnvID::enableSimpleRegistUI, EnvID::enableAlertOnSkip})
            EXPECT_EQ(env.GetValue(id), 1) << GameEnvironment::GetKey(id);

        // The first read filled in every option at once and wrote the version.
        EXPECT_EQ(store.Ints().size(), 10U);
        EXPECT_EQ(store.GetInt("ENVVER"), 5);
    }
}

TEST(GameEnvironmentTest, AnOlderVersionOnlyGainsTheMissingOptions) {
    MemoryPreferenceStore store;
    // Version 4 differs from 5, so the first read below runs the fill-in.
    store.SetInt("ENVVER", 4);
    store.SetInt("ENVVALvolumeBGM", 2);
    store.SetInt("ENVVALenableTips", 0);
    store.SetInt("ENVVALlanguage", 0);
    const FixedSystemInfo english("en");
    const GameEnvironment env(store, english);

    EXPECT_EQ(env.GetValue(EnvID::volumeSE), 5);
    EXPECT_EQ(env.GetValue(EnvID::volumeBGM), 2);
    EXPECT_EQ(env.GetValue(EnvID::enableTips), 0);
    // The stored 0 stays, although this device's language would give 1.
    EXPECT_EQ(env.GetValue(EnvID::language), 0);
    EXPECT_EQ(env.GetValue(EnvID::enableBattleAnimeAccel), 0);
    EXPECT_EQ(store.GetInt("ENVVER"), 5);
}

TEST(GameEnvironmentTest, TheCurrentVersionIsNeverFilledInAgain) {
    MemoryPreferenceStore store;
    store.SetInt("ENVVER", 5);
    const FixedSystemInfo japanese("ja");
    const GameEnvironment env(store, japanese);
    // Taken after the setup's own write, so that only writes caused by reading would show.
    const int32_t writes = store.WriteCount();

    // An option missing under the current version reads as 0, and reading writes nothing.
    EXPECT_EQ(env.GetValue(EnvID::volumeBGM), 0);
    EXPECT_EQ(env.GetValue(EnvID::language), 0);
    EXPECT_FALSE(store.HasKey("ENVVALvolumeBGM"));
    EXPECT_EQ(store.WriteCount(), writes);
}

TEST(GameEnvironmentTest, ANewerVersionIsAlsoBroughtToTheCurrentOne) {
    MemoryPreferenceStore store;
    store.SetInt("ENVVER", 6);
    store.SetInt("ENVVALvolumeSE", 9);
    const FixedSystemInfo english("en");
    // The versions are compared for being different, not for being older. Version 6 therefore also
    // runs the fill-in and is set back to 5, while the stored 9 is kept.
    EXPECT_EQ(GameEnvironment(store, english).GetValue(EnvID::volumeSE), 9);
    EXPECT_EQ(store.GetInt("ENVVER"), 5);
    EXPECT_EQ(store.GetInt("ENVVALvolumeBGM"), 5);
}

TEST(GameEnvironmentTest, ValuesOutOfRangeAreStoredAndReadUnchanged) {
    MemoryPreferenceStore store;
    const FixedSystemInfo english("en");
    const GameEnvironment env(store, english);
    // SetValue does no range check: 11 and -1 lie outside the volume's 0 to 10, yet come back
    // unchanged.
    for (const auto& [id, val] : {std::pair{EnvID::volumeBGM, 11}, {EnvID::volumeSE, -1}, {EnvID::language, 7},
                                  {EnvID::enableBattleAnimeAccel, 2}, {EnvID::enableTips, INT32_MIN}}) {
        env.SetValue(id, val);
        EXPECT_EQ(env.GetValue(id), val) << GameEnvironment::GetKey(id);
        EXPECT_EQ(store.GetInt(GameEnvironment::GetKey(id)), val);
    }
}

// A player's choice: each option's edges are taken, one step beyond them is refused and the stored
// value stays.
TEST(GameEnvironmentTest, AChoiceOutsideTheOptionsRangeIsRefusedAndTheStoredValueKept) {
    MemoryPreferenceStore store;
    const FixedSystemInfo english("en");
    const GameEnvironment env(store, english);
    struct Case {
        EnvID id;
        int32_t lowest, highest;
    };
    for (const Case& c : {Case{EnvID::enableTips, 0, 1}, Case{EnvID::enableBattleAnimeAccel, 0, 1},
                          Case{EnvID::volumeBGM, 0, 10}, Case{EnvID::volumeSE, 0, 10}, Case{EnvID::language, 0, 1}}) {
        SCOPED_TRACE(std::string(GameEnvironment::GetName(c.id)));
        EXPECT_TRUE(env.SetValueInRange(c.id, c.highest));
        EXPECT_EQ(env.GetValue(c.id), c.highest);
        // The lowest value is set last, so it is the one that each refused call below must leave
        // in place.
        EXPECT_TRUE(env.SetValueInRange(c.id, c.lowest));
        // For a volume this tries -1 and 11, then both ends of int32_t.
        for (const int32_t outside : {c.lowest - 1, c.highest + 1, INT32_MIN, INT32_MAX}) {
            EXPECT_FALSE(env.SetValueInRange(c.id, outside)) << outside;
            EXPECT_EQ(env.GetValue(c.id), c.lowest);
        }
    }
    // GetName and FindByName must undo each other for every listed option.
    for (const EnvID id : ALL_OPTIONS) EXPECT_EQ(GameEnvironment::FindByName(GameEnvironment::GetName(id)), id);
    // The name has no prefix, so a full storage key is not found.
    EXPECT_FALSE(GameEnvironment::FindByName("ENVVALvolumeBGM").has_value());
}

TEST(GameEnvironmentTest, EveryReadSeesTheStoreAsItIsNow) {
    MemoryPreferenceStore store;
    const FixedSystemInfo english("en");
    const GameEnvironment env(store, english);
    const GameEnvironment copy = env;
    // This read completes the fill-in, so the later ones only fetch values.
    EXPECT_EQ(env.GetValue(EnvID::volumeSE), 5);

    copy.SetValue(EnvID::volumeSE, 0);
    EXPECT_EQ(env.GetValue(EnvID::volumeSE), 0);
    // Written past the environment, which must still see it because it keeps no copy of its own.
    store.SetInt("ENVVALvolumeSE", 10);
    EXPECT_EQ(env.GetValue(EnvID::volumeSE), 10);
}

TEST(GameEnvironmentTest, SetValueBeforeAnyReadKeepsTheChoiceThroughTheFirstFillIn) {
    MemoryPreferenceStore store;
    const FixedSystemInfo japanese("ja");
    const GameEnvironment env(store, japanese);
    env.SetValue(EnvID::language, 1);
    env.SetValue(EnvID::enableTips, 0);
    // SetValue does not write the version, so this reads the default 0 and the fill-in is still
    // due.
    EXPECT_EQ(store.GetInt("ENVVER"), 0);

    // This read runs the fill-in. The chosen 1 survives it, although a Japanese device would
    // otherwise get 0, and options not set yet receive their defaults.
    EXPECT_EQ(env.GetValue(EnvID::language), 1);
    EXPECT_EQ(env.GetValue(EnvID::enableTips), 0);
    EXPECT_EQ(env.GetValue(EnvID::enableCameraMove), 1);
}

TEST(GameEnvironmentTest, EveryOptionHasItsOwnKey) {
    MemoryPreferenceStore store;
    const FixedSystemInfo english("en");
    const GameEnvironment env(store, english);
    int32_t value = 100;
    // All values, 100 to 108, are written before the first is read. If two options shared a key,
    // the later write would replace the earlier one and the loop below would notice.
    for (const EnvID id : ALL_OPTIONS) env.SetValue(id, value++);
    value = 100;
    // The first read runs the fill-in, which finds all nine options present and leaves them alone.
    // The order must match the loop above.
    for (const EnvID id : ALL_OPTIONS) EXPECT_EQ(env.GetValue(id), value++);
}

}  // namespace
}  // namespace qb
