/*
 * These tests check the rules that tie catalogue records to game behaviour, beyond what loading
 * already verifies. A folder is loaded through CatalogueStore into a set, and ContentChecks turns
 * that set into a report of errors and warnings. Valid folders must give an empty report, and each
 * broken case starts from the minimal folder with a patch applied. The messages are compared word
 * for word, so changing the wording of a check or a record name in the minimal data means updating
 * the expected lines here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "rules/CatalogueFixtures.h"
#include "rules/CatalogueStore.h"
#include "checks/ContentChecks.h"

namespace qb {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using namespace qb::testing;

// The content checks of a folder whose catalogues all load.
ContentChecks::Report CheckFolder(const std::filesystem::path& folder) {
    const CatalogueStore store(folder);
    std::vector<std::string> loadProblems;
    const CatalogueSet set = store.LoadAll(loadProblems);
    // This has to be EXPECT and not ASSERT, because ASSERT returns without a value and can't be
    // used in a function that returns a report. The check still runs after a load problem, and the
    // failure is recorded.
    EXPECT_THAT(loadProblems, IsEmpty());
    return ContentChecks::Check(set);
}

// The minimal item list cut to its first n records.
std::string FirstItems(size_t n) {
    // The result is a patch that replaces the whole list, not the list itself, so it can go
    // straight into a case.
    auto list = nlohmann::json::parse(MinimalText("ItemData"))["ItemParameterList"];
    // n must not be larger than the number of records, or the iterator would move past the end of
    // the list. With n = 16 the positions 0 to 15 stay.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(n), list.end());
    return Replace("/ItemParameterList", list.dump());
}

TEST(ContentChecksTest, TheShippedDataAndTheMinimalSetMeetEveryRule) {
    // The shipped folder guards the real data. The minimal folder has to be free of messages too,
    // because the cases below rely on every reported line coming from their own patch.
    for (const auto& folder : {std::filesystem::path(QB_DATA_DIR), MINIMAL_DIR}) {
        SCOPED_TRACE(folder);
        const auto report = CheckFolder(folder);
        EXPECT_THAT(report.errors, IsEmpty());
        EXPECT_THAT(report.warnings, IsEmpty());
    }
}

// Each case is the minimal set with one change; the report holds exactly these lines.
TEST(ContentChecksTest, EachBrokenRuleIsNamedByFileRecordAndField) {
    struct Case {
        // The name only labels the case in the failure trace.
        std::string name;
        // The catalogue to patch. The message may name another one: removing the enemies of rank 4
        // changes EnemyData, but the broken rule is reported at the room in DungeonData.
        std::string resource;
        // The change is addressed by a path of zero-based positions, while the messages speak of
        // item numbers that start at 1, so item 9 is the record at position 8.
        std::string patch;
        // An empty list means that the change must be accepted, as with the full heal of type 28,
        // which counts as a potion just like type 1 with a gain.
        std::vector<std::string> errors;
        // The default lets cases that expect only errors leave this out. Cases that expect only
        // warnings must still write an empty error list before it, as the fields are filled in
        // order.
        std::vector<std::string> warnings = {};
    };
    // Some cases need tracing. Cutting the items to 16 leaves positions 0 to 15, so item 17 at
    // position 16 and item 24 at position 23 are both missing, while item 9 is still there. In the
    // text "DEF +3 ({0})" an earlier pass fills {0} with 3, and the resulting "(3)" is then read
    // as opponent effect 3. In the brace case "#(0)" is valid and goes unreported, but "{x}", the
    // two-digit "#(10)" and the unclosed "{12" each get a warning, in the order they stand in the
    // text.
    const Case cases[] = {
        {"a potion that heals nothing", "ItemData", Replace("/ItemParameterList/0/EffectType", "3"),
         {"ItemData.json: ItemParameterList[0] (Potion).EffectType: 3, expected one that restores HP (1 with a "
          "gain, 23, 27 or 28): the well gives it as a potion"}},
        {"a potion that heals by 0", "ItemData", Replace("/ItemParameterList/0/EffectValue1", "0"),
         {"ItemData.json: ItemParameterList[0] (Potion).EffectValue1: 0, expected an HP gain above 0: the well gives "
          "it as a potion"}},
        {"a full heal is a potion too", "ItemData", Replace("/ItemParameterList/0/EffectType", "28"), {}},
        {"a skill tonic of another type", "ItemData", Replace("/ItemParameterList/8/EffectType", "3"),
         {"ItemData.json: ItemParameterList[8] (Skill tonic).EffectType: 3, expected 99: item 9 gives every skill "
          "slot uses back, which only that type reaches"}},
        {"items cut short of 17 and 24", "ItemData", FirstItems(16),
         {"ItemData.json: ItemParameterList: 16 records, expected item 17 at position 16: it gives every skill slot "
          "uses back",
          "ItemData.json: ItemParameterList: 16 records, expected item 24 at position 23: a won run looks for it"}},
        {"type 99 on an item without a behaviour", "ItemData", Replace("/ItemParameterList/1/EffectType", "99"), {},
         {"ItemData.json: ItemParameterList[1] (Bomb).EffectType: 99, but item 2 has no behaviour of its own: using "
          "it does nothing"}},
        {"an effect type no rule knows", "ItemData", Replace("/ItemParameterList/2/EffectType", "42"), {},
         {"ItemData.json: ItemParameterList[2] (Power drink).EffectType: 42, which no rule carries out: using the "
          "item does nothing"}},
        {"a starting relic found at random", "RelicData", Replace("/RelicParameterList/24/Rarity", R"("Common")"),
         {"RelicData.json: RelicParameterList[24] (warrior).Rarity: Common, expected Special: warrior is the "
          "warrior's starting relic, never a random find"}},
        {"an elemental curse found at random", "RelicData", Replace("/RelicParameterList/29/Rarity", R"("Rare")"),
         {"RelicData.json: RelicParameterList[29] (curse_thunder).Rarity: Rare, expected Special: curse_thunder is "
          "an elemental curse, handed out only by the maniac levels and the elementals, never a random find"}},
        {"a mimic met at random", "EnemyData", Replace("/EnemyParameterList/49/Rarity", R"("Rare")"),
         {"EnemyData.json: EnemyParameterList[49] (Mimic).Rarity: Rare, expected Special: Mimic is the monster of "
          "the doubtful chest and never met at random"}},
        {"a placeholder for a second self effect", "SkillData",
         Replace("/SkillParameterList/2/InstructionEN", R"("DEF +{0} for #{0} turns, then +{1}")"),
         {"SkillData.json: SkillParameterList[2] (Guard).InstructionEN: \"{1}\" names EffectToSelf[1], but the "
          "skill has 1 EffectToSelf entry, so it shows as an empty text"}},
        {"an opponent duration on a skill without opponent effects", "SkillData",
         Replace("/SkillParameterList/0/Instruction", R"("#(0)ターン")"),
         {"SkillData.json: SkillParameterList[0] (Slash).Instruction: \"#(0)\" names EffectToOpponent[0], but the "
          "skill has 0 EffectToOpponent entries, so it shows as an empty text"}},
        {"a value in parentheses that the opponent pass reads again", "SkillData",
         Replace("/SkillParameterList/2/InstructionEN", R"j("DEF +3 ({0})")j"),
         {"SkillData.json: SkillParameterList[2] (Guard).InstructionEN: \"(3)\" is made by an earlier pass filling "
          "a placeholder, and is then read as EffectToOpponent[3]"}},
        {"brace text that no pass fills", "SkillData",
         Replace("/SkillParameterList/5/InstructionEN", R"("Poison for #(0) turns {x} and #(10) and {12")"), {},
         {"SkillData.json: SkillParameterList[5] (Venom blade).InstructionEN: \"{x}\" is no placeholder a "
          "description pass fills, so it shows as written",
          "SkillData.json: SkillParameterList[5] (Venom blade).InstructionEN: \"#(10)\" is no placeholder a "
          "description pass fills, so it shows as written",
          "SkillData.json: SkillParameterList[5] (Venom blade).InstructionEN: \"{12\" is no placeholder a "
          "description pass fills, so it shows as written"}},
        {"a room rank without a growth table", "DungeonData",
         Replace("/DungeonParameterList/0/LevelParameters/1/RoomParameters/0/Rank", "9"),
         {"DungeonData.json: DungeonParameterList[0] (Quendrabask).LevelParameters[1] (Middle floors)"
          ".RoomParameters[0].Rank: 9, expected a rank with a growth table in StatusChangeData.json (8 records): a "
          "priest who rests here grows by the room's rank"}},
        // Rank 4 of the minimal set holds the enemies at positions 18 to 23 and two specials.
        {"a room rank whose enemies a normal run leaves out", "EnemyData",
         Joined({Replace("/EnemyParameterList/18/NerfType", R"("delete")"),
                 Replace("/EnemyParameterList/19/NerfType", R"("delete")"),
                 Replace("/EnemyParameterList/20/NerfType", R"("delete")"),
                 Replace("/EnemyParameterList/21/NerfType", R"("delete")"),
                 Replace("/EnemyParameterList/22/NerfType", R"("delete")"),
                 Replace("/EnemyParameterList/23/NerfType", R"("delete")")}),
         {"DungeonData.json: DungeonParameterList[0] (Quendrabask).LevelParameters[1] (Middle floors)"
          ".RoomParameters[1].Rank: 4, but every enemy of this rank in EnemyData.json has NerfType delete, expected "
          "one that a normal run, which walks this level, meets"}},
        {"a last boss without a second form", "DungeonData",
         Replace("/DungeonParameterList/0/LevelParameters/2/BossParameters/1/EnemyCandidate", R"(["DaMoul", "Kirin"])"),
         {},
         {"DungeonData.json: DungeonParameterList[0] (Quendrabask).LevelParameters[2] (Deep floors)"
          ".BossParameters[1] (boss at 8).EnemyCandidate[1]: Kirin (Kirin), expected DaMoul: on the higher maniac "
          "levels the last boss rises again as DaMoul2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so patches don't add up from one case to the next.
        CatalogueFolder folder;
        folder.Patch(c.resource, c.patch);
        // A room rank beyond the growth tables also has no enemy; that link is the loader's to report.
        const CatalogueStore store(folder.Path());
        // The load problems are collected but not asserted, unlike in CheckFolder, since a patch
        // may break a loader rule as well.
        std::vector<std::string> loadProblems;
        const auto report = ContentChecks::Check(store.LoadAll(loadProblems));
        // The match covers number, order and text, so an extra message fails the case just as a
        // missing one does. Both lists are compared, which also catches a message that moved from
        // error to warning.
        EXPECT_THAT(report.errors, ElementsAreArray(c.errors));
        EXPECT_THAT(report.warnings, ElementsAreArray(c.warnings));
    }
}

TEST(ContentChecksTest, OnlyTheCataloguesGivenAreChecked) {
    AttackData attacks;
    // Sixty records end before attack 69, so the catalogue is too short for the attack every enemy
    // needs at its turn limit.
    attacks.AttackParameterList.resize(60);
    // Only the attacks are named in the initialiser, so the other catalogue pointers stay null and
    // their rules are skipped. No message about missing items appears here.
    EXPECT_THAT(ContentChecks::Check({.attacks = &attacks}).errors,
                ElementsAreArray({"AttackData.json: AttackParameterList: 60 records, expected attack 69 (GetSerious), "
                                  "every enemy's turn-limit attack"}));
    // A catalogue that is given but empty is still checked, and it fails once for each required
    // item. That differs from a catalogue that isn't given at all, as the last line of this test
    // shows.
    ItemData items;
    const auto report = ContentChecks::Check({.items = &items});
    // The four messages share this beginning, and each adds the item number, its position one
    // lower, and the reason it is needed.
    const std::string none = "ItemData.json: ItemParameterList: 0 records, expected item ";
    EXPECT_THAT(report.errors,
                ElementsAreArray({none + "1 at position 0: the well gives it as a potion",
                                  none + "9 at position 8: it gives every skill slot uses back",
                                  none + "17 at position 16: it gives every skill slot uses back",
                                  none + "24 at position 23: a won run looks for it"}));
    EXPECT_THAT(ContentChecks::Check({}).errors, IsEmpty());
}

}  // namespace
}  // namespace qb
