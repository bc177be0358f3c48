/*
 * Reads catalogues from folders on disk through CatalogueStore and checks lazy reading, caching,
 * error reports and the links between files. Tests that leave the data alone use the minimal
 * folder directly; those that change it make a CatalogueFolder, patch or remove files in it, and
 * then load from its path. Problems come back in two ways: LoadAll without arguments throws them
 * as one DataFileError, while the form that takes a list appends to it and returns the catalogues
 * that loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/CatalogueFixtures.h"
#include "rules/CatalogueStore.h"
#include "rules/DataFileError.h"

namespace qb {
namespace {

using ::testing::ElementsAreArray;
using namespace qb::testing;

std::vector<std::string> LoadAllProblems(const std::filesystem::path& folder) {
    try {
        // Makes a new store for each call, so the result reflects the folder as it is now and not
        // what another store has already read.
        CatalogueStore(folder).LoadAll();
    } catch (const DataFileError& e) {
        return e.Problems();
    }
    return {};
}

TEST(CatalogueStoreTest, TheMinimalSetPassesLoadAll) {
    const CatalogueStore store(MINIMAL_DIR);
    EXPECT_NO_THROW(store.LoadAll());
    EXPECT_EQ(store.GetAttackData().At(Defs::ATTACKS::GetSerious).NameEN, "GetSerious");
    EXPECT_EQ(store.GetEnemyData().At(Defs::ENEMYS::Mimic).Rarity, Defs::RARITY::Special);
    EXPECT_EQ(store.GetDungeonData().At(0).LevelParameters.size(), 3u);
}

TEST(CatalogueStoreTest, RepeatedFetchesReturnTheSameObject) {
    const CatalogueStore store(MINIMAL_DIR);
    const EnemyData& first = store.GetEnemyData();
    EXPECT_EQ(&store.GetEnemyData(), &first);
    EXPECT_EQ(&store.Get<EnemyData>(), &first);
    const DungeonData& dungeons = store.Get<DungeonData>();
    // LoadAll must keep the catalogues that were already fetched; reading them again into new
    // objects would leave the references taken above pointing at the old ones.
    store.LoadAll();
    EXPECT_EQ(&store.GetEnemyData(), &first);
    EXPECT_EQ(&store.GetDungeonData(), &dungeons);
    // Ogre is member 13, so looking it up by name and by position must reach the same record.
    EXPECT_EQ(&store.GetEnemyData().At(Defs::ENEMYS::Ogre), &first.EnemyParameterList[13]);
}

// Only the catalogue fetched is read: a folder holding nothing but EnemyData serves enemies.
TEST(CatalogueStoreTest, ACatalogueIsReadWhenFirstFetched) {
    CatalogueFolder folder;
    for (const char* other : {"AttackData", "EquipData", "ItemData", "SkillData", "RelicData", "StatusChangeData",
                              "DungeonData"})
        folder.Remove(other);
    const CatalogueStore store(folder.Path());
    EXPECT_EQ(store.GetEnemyData().EnemyParameterList.size(), 50u);
    // Making the store and fetching enemies both worked with this file absent, so its absence
    // comes to light when it is fetched and not before.
    EXPECT_THAT([&] { store.GetAttackData(); },
                ::testing::ThrowsMessage<DataFileError>("AttackData.json: not found in " + folder.Path().string()));
}

TEST(CatalogueStoreTest, AMissingFileIsNamedAndFetchingItAgainFailsAgain) {
    CatalogueFolder folder;
    folder.Remove("RelicData");
    const CatalogueStore store(folder.Path());
    const std::string expected = "RelicData.json: not found in " + folder.Path().string();
    EXPECT_THAT([&] { store.GetRelicData(); }, ::testing::ThrowsMessage<DataFileError>(expected));
    // The second fetch must throw as well: a failed read must not leave behind an empty catalogue
    // that later fetches would return.
    EXPECT_THAT([&] { store.GetRelicData(); }, ::testing::ThrowsMessage<DataFileError>(expected));
    EXPECT_THAT(LoadAllProblems(folder.Path()), ElementsAreArray({expected}));
}

// Each case is the minimal set with one change to one file; LoadAll lists exactly what it breaks.
TEST(CatalogueStoreTest, LinksBetweenCataloguesAreChecked) {
    const std::string level0 = "DungeonData.json: DungeonParameterList[0] (Quendrabask).LevelParameters[0] (Upper floors)";
    struct Case {
        std::string resource, patch;
        std::vector<std::string> problems;
    };
    // A missing growth table is reported under StatusChangeData.json even when the patched file
    // was EnemyData. With 8 tables rank 9 has none, and with the last one removed rank 8 has none.
    // Two enemies hold rank 8, yet a single line is given, naming DaMoul at position 44.
    const Case cases[] = {
        {"EnemyData", Replace("/EnemyParameterList/0/Rank", "9"),
         {"StatusChangeData.json: StatusChangeParameterList: 8 records, no growth table for rank 9 of EnemyData.json "
          "EnemyParameterList[0] (Slime), expected one record per rank from 1"}},
        {"StatusChangeData", Remove("/StatusChangeParameterList/7"),
         {"StatusChangeData.json: StatusChangeParameterList: 7 records, no growth table for rank 8 of EnemyData.json "
          "EnemyParameterList[44] (DaMoul), expected one record per rank from 1"}},
        // Rank 8 holds only the last boss's two forms, which are never drawn.
        {"DungeonData", Replace("/DungeonParameterList/0/LevelParameters/0/RoomParameters/0/Rank", "8"),
         {level0 + ".RoomParameters[0].Rank: 8, expected a rank with an enemy in EnemyData.json that is not Special"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource + " " + c.patch);
        // A folder of its own for each case keeps one patch from reaching the next.
        CatalogueFolder folder;
        folder.Patch(c.resource, c.patch);
        EXPECT_THAT(LoadAllProblems(folder.Path()), ElementsAreArray(c.problems));
    }
}

TEST(CatalogueStoreTest, LoadAllListsTheProblemsOfEveryFileTogether) {
    CatalogueFolder folder;
    folder.Patch("EnemyData", Replace("/EnemyParameterList/0/HP", R"("ten")"));
    folder.Patch("DungeonData", Replace("/DungeonParameterList/0/LevelParameters/0/RoomParameters/0/FreqEventEnemy", "50"));
    folder.Remove("SkillData");
    // The problems come as enemies, skills, dungeons, which is not the order in which the files
    // were changed above.
    EXPECT_THAT(LoadAllProblems(folder.Path()),
                ElementsAreArray<std::string>(
                    {"EnemyData.json: EnemyParameterList[0] (Slime).HP: \"ten\", expected an integer",
                     "SkillData.json: not found in " + folder.Path().string(),
                     "DungeonData.json: DungeonParameterList[0] (Quendrabask).LevelParameters[0] (Upper floors)."
                     "RoomParameters[0].FreqEventEnemy+FreqEventRandom+FreqEventShop+FreqEventTreasure: 90, expected 100"}));
}

// Without throwing, the catalogues that loaded are handed on for further checks, and the rest are null.
TEST(CatalogueStoreTest, LoadAllIntoAListGivesTheCataloguesThatLoaded) {
    CatalogueFolder folder;
    folder.Remove("SkillData");
    folder.Patch("EnemyData", Replace("/EnemyParameterList/0/HP", R"("ten")"));
    const CatalogueStore store(folder.Path());
    // Starting with an entry in the list shows that LoadAll appends to it and does not clear it.
    std::vector<std::string> problems{"an earlier problem"};
    const CatalogueSet set = store.LoadAll(problems);
    EXPECT_THAT(problems, ElementsAreArray<std::string>(
                              {"an earlier problem",
                               "EnemyData.json: EnemyParameterList[0] (Slime).HP: \"ten\", expected an integer",
                               "SkillData.json: not found in " + folder.Path().string()}));
    // Null covers both kinds of failure: skills had no file, while enemies had one with a wrong
    // value in it.
    EXPECT_EQ(set.skills, nullptr);
    EXPECT_EQ(set.enemies, nullptr);
    // The set points at the same objects the getters return, not at copies.
    EXPECT_EQ(set.items, &store.GetItemData());
    EXPECT_EQ(set.relics, &store.GetRelicData());
    EXPECT_EQ(set.equips, &store.GetEquipData());
    EXPECT_EQ(set.dungeons, &store.GetDungeonData());
}

}  // namespace
}  // namespace qb
