/*
 * Checks the table that gives each achievement its identifier text: the built-in defaults, the
 * file loaded from a data folder, and JSON text whose entries replace single defaults. Input that
 * cannot be accepted ends in a DataFileError whose messages start with the file name passed in.
 */
#include "persistence/AchievementIdentifiers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/DataFileError.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using Achievements = AchievementIdentifiers::Achievements;

TEST(AchievementIdentifiersTest, TheShippedFileLoadsAndNamesEveryAchievement) {
    const AchievementIdentifiers shipped = AchievementIdentifiers::LoadFile(QB_DATA_DIR);
    const AchievementIdentifiers defaults;
    for (const auto& row : AchievementTable::Rows()) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(shipped.Get(row.id).empty());
        // The data file and the built-in defaults must agree, so a change to one of them alone
        // fails here.
        EXPECT_EQ(shipped.Get(row.id), defaults.Get(row.id));
    }
    // Literal texts pin a few identifiers, because the loop above would still pass if file and
    // defaults changed together.
    EXPECT_EQ(defaults.Get(Achievements::FirstClear), "DVK_FIRST_CLEAR");
    EXPECT_EQ(defaults.Get(Achievements::HardClear), "HARD_CLEAR");
    EXPECT_EQ(defaults.Get(Achievements::MuchMoney), "DVK_MONEY_3000");
}

TEST(AchievementIdentifiersTest, AnAchievementLeftOutKeepsItsDefault) {
    const auto ids = AchievementIdentifiers::Parse(R"({"Stable": "svc-stable"})");
    EXPECT_EQ(ids.Get(Achievements::Stable), "svc-stable");
    EXPECT_EQ(ids.Get(Achievements::FourCard), "DVK_FOUR_CARD");
}

TEST(AchievementIdentifiersTest, EveryProblemOfTheFileIsListedAtOnce) {
    try {
        // NoDamage is not in this text. It keeps its default "DVK_NO_DAMAGE", which NoEquip now
        // claims, so duplicates have to be looked for after the defaults are merged in.
        AchievementIdentifiers::Parse(
            R"({"FristClear": "a", "HardClear": "", "Stable": 3, "NoEquip": "DVK_NO_DAMAGE"})", "achievements.json");
        FAIL() << "accepted";
    } catch (const DataFileError& e) {
        // ElementsAre also fixes the order of the problems.
        EXPECT_THAT(e.Problems(),
                    ElementsAre("achievements.json: FristClear: not an achievement",
                                "achievements.json: HardClear: expected a non-empty text, found an empty text",
                                "achievements.json: Stable: expected a non-empty text, found number",
                                "achievements.json: NoDamage: the identifier \"DVK_NO_DAMAGE\" is already NoEquip's"));
    }
}

TEST(AchievementIdentifiersTest, AFileThatIsNotAnObjectOrNotJsonIsRefused) {
    EXPECT_THAT([] { AchievementIdentifiers::Parse("[]", "a.json"); },
                ::testing::ThrowsMessage<DataFileError>("a.json: expected an object of achievement names, found array"));
    // Only the start of the message is compared; the wording after it is left open.
    EXPECT_THAT([] { AchievementIdentifiers::Parse("{", "a.json"); },
                ::testing::ThrowsMessage<DataFileError>(::testing::HasSubstr("a.json: not readable JSON")));
    EXPECT_THAT([] { AchievementIdentifiers::LoadFile("/nonexistent-folder"); },
                ::testing::ThrowsMessage<DataFileError>("/nonexistent-folder/achievements.json: missing or unreadable"));
}

}  // namespace
}  // namespace qb
