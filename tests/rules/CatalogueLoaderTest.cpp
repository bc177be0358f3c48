/*
 * Runs catalogue texts through CatalogueLoader and compares the exact problem lines carried by
 * DataFileError. The first table starts from a minimal text that loads, applies a JSON patch to it
 * and hands the result to ProblemsOf, which picks the loader by resource name; the second table
 * passes whole broken texts instead. Because the expected lists must match in full and in order,
 * an extra, missing or reordered problem fails a case as surely as a wrong word. The last tests
 * use the loaded catalogues themselves, to check lookups, enumeration values and defaults.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "rules/CatalogueFixtures.h"
#include "rules/CatalogueLoader.h"
#include "rules/DataFileError.h"
#include "rules/InputWrongException.h"

namespace qb {
namespace {

using ::testing::ElementsAreArray;
using namespace qb::testing;

// Loads the text as the named catalogue; returns the problems, none when it loads.
std::vector<std::string> ProblemsOf(const std::string& resource, const std::string& text) {
    // Built once, on the first call, and keyed by the resource name without its extension. The
    // lambdas drop the loaded catalogue, since callers of ProblemsOf want the problems alone.
    static const std::map<std::string, std::function<void(const std::string&, const std::string&)>> LOADERS{
        {"AttackData", [](auto& f, auto& t) { CatalogueLoader::LoadAttackData(f, t); }},
        {"EnemyData", [](auto& f, auto& t) { CatalogueLoader::LoadEnemyData(f, t); }},
        {"EquipData", [](auto& f, auto& t) { CatalogueLoader::LoadEquipData(f, t); }},
        {"ItemData", [](auto& f, auto& t) { CatalogueLoader::LoadItemData(f, t); }},
        {"SkillData", [](auto& f, auto& t) { CatalogueLoader::LoadSkillData(f, t); }},
        {"RelicData", [](auto& f, auto& t) { CatalogueLoader::LoadRelicData(f, t); }},
        {"StatusChangeData", [](auto& f, auto& t) { CatalogueLoader::LoadStatusChangeData(f, t); }},
        {"DungeonData", [](auto& f, auto& t) { CatalogueLoader::LoadDungeonData(f, t); }},
    };
    try {
        // A name missing from the map makes at() throw std::out_of_range, which the handler below
        // does not catch, so a mistyped resource fails the test instead of looking like a file
        // without problems. The file name built here, such as EnemyData.json, is what the problem
        // lines begin with.
        LOADERS.at(resource)(resource + ".json", text);
    } catch (const DataFileError& e) {
        return e.Problems();
    }
    return {};
}

// A patch that removes the elements from..to-1 of the list at pointer.
std::string RemoveElements(const std::string& pointer, int from, int to) {
    // An empty JSON patch, which changes nothing; it is returned as it is when from is not below
    // to.
    std::string patch = "[]";
    // Counts down because removing an element shifts the later ones to lower positions. With from
    // 3 and to 24 it removes 23, then 22, and so on to 3, leaving 0..2. Counting up would skip
    // every second element and then run off the end of the list.
    for (int i = to - 1; i >= from; --i) patch = Joined({patch, Remove(pointer + "/" + std::to_string(i))});
    return patch;
}

// The baseline for the patched cases: if the unpatched text already had a problem, that problem
// would turn up in their lists as well.
TEST(CatalogueLoaderTest, TheMinimalSetLoadsWithoutAProblem) {
    for (const char* resource : {"AttackData", "EnemyData", "EquipData", "ItemData", "SkillData", "RelicData",
                                 "StatusChangeData", "DungeonData"}) {
        SCOPED_TRACE(resource);
        EXPECT_THAT(ProblemsOf(resource, MinimalText(resource)), ::testing::IsEmpty());
    }
}

// Each case is the minimal set with one change, so the problems listed are exactly the ones it causes.
TEST(CatalogueLoaderTest, EachBreakOfTheMinimalSetIsNamedByFileRecordAndField) {
    // A problem's path gives the list position, counted from 0, and the record's name in
    // parentheses, so the record can be found by either. These three prefixes spell out the levels
    // of the one dungeon that the cases patch.
    const std::string level0 = "DungeonData.json: DungeonParameterList[0] (Quendrabask).LevelParameters[0] (Upper floors)";
    const std::string level1 = "DungeonData.json: DungeonParameterList[0] (Quendrabask).LevelParameters[1] (Middle floors)";
    const std::string level2 = "DungeonData.json: DungeonParameterList[0] (Quendrabask).LevelParameters[2] (Deep floors)";
    // Pointer prefix for the dungeon patches; a case appends the level's position and the rest of
    // the path, as in levels + "1/InfomationFloor".
    const std::string levels = "/DungeonParameterList/0/LevelParameters/";
    struct Case {
        // The patch is JSON patch text. An added path ending in /- appends to a list, which is how
        // Slime gets a third cooldown for its two attacks.
        std::string resource, patch;
        // Listed in the order the loader reports them, because the comparison below is ordered.
        std::vector<std::string> problems;
    };
    // The numbers in the messages follow from the minimal set. The first range's four event
    // frequencies add up to 100 with 60 for enemies, so 50 gives 90; a shop value of -10 in place
    // of 10 gives 80 and breaks two rules at once. Ending the middle level's first range at 1
    // uncovers 2 and 3, but not 4, where a boss stands. A relic ID given by name is reported as
    // its number, so rogue at position 24 reads as 25. Slime's three attack lists are emptied
    // together to keep their lengths equal.
    const Case cases[] = {
        // Shape: fields, types and ranges.
        {"EnemyData", Remove("/EnemyParameterList/3/EnemySprite"),
         {"EnemyData.json: EnemyParameterList[3] (FireElemental).EnemySprite: missing, expected a text"}},
        {"EnemyData", Add("/EnemyParameterList/3/Hp", "5"),
         {"EnemyData.json: EnemyParameterList[3] (FireElemental).Hp: unknown field, did you mean HP?"}},
        {"EnemyData", Replace("/EnemyParameterList/2/HP", R"("ten")"),
         {"EnemyData.json: EnemyParameterList[2] (WaterElemental).HP: \"ten\", expected an integer"}},
        {"EnemyData", Replace("/EnemyParameterList/8/Atk", "3000000000"),
         {"EnemyData.json: EnemyParameterList[8] (Ork).Atk: 3000000000, expected an integer within 32 bits"}},
        {"EnemyData", Replace("/EnemyParameterList/9/Def", "1.5"),
         {"EnemyData.json: EnemyParameterList[9] (Gargoyle).Def: 1.5, expected an integer"}},
        {"EnemyData", Replace("/EnemyParameterList/11/NerfType", "6"),
         {"EnemyData.json: EnemyParameterList[11] (DragonPuppy).NerfType: 6, expected a member of ENEMY_NERF_TYPE "
          "(none, decrease_attack_20, decrease_defence_50, decrease_balanced_20, delete, decrese_defence_30), by "
          "name or value 0..5"}},
        {"EnemyData", Add("/EnemyParameterList/4/RegistStrength_Fire", R"("Weakest")"),
         {"EnemyData.json: EnemyParameterList[4] (Imp).RegistStrength_Fire: \"Weakest\", expected a member of "
          "REGIST_STRENGTH (Immune, Strong, Middle, Weak), by name or value 0..3"}},
        {"AttackData", Replace("/AttackParameterList/2/Element/0", R"("WATER")"),
         {"AttackData.json: AttackParameterList[2] (Fireball).Element[0]: \"WATER\", expected a member of ELEMENTS "
          "(FIRE, ICE, THUNDER, CURSE, PENETRATION), by name or value 0..4"}},
        {"AttackData", Replace("/AttackParameterList/6/EffectToSelf/0/EffectID", R"("attackUpp")"),
         {"AttackData.json: AttackParameterList[6] (Roar).EffectToSelf[0] (Attack up).EffectID: \"attackUpp\", "
          "expected a member of EFFECTS, by name or value 0..43"}},
        {"AttackData", Replace("/AttackParameterList/0/EnableOnSilence", "1"),
         {"AttackData.json: AttackParameterList[0] (Standard).EnableOnSilence: 1, expected true or false"}},
        {"AttackData", Replace("/AttackParameterList/0/Element", R"("FIRE")"),
         {"AttackData.json: AttackParameterList[0] (Standard).Element: \"FIRE\", expected a list"}},
        {"DungeonData", Replace(levels + "0/RoomParameters/0/PercentageSecretEvent", R"("5")"),
         {level0 + ".RoomParameters[0].PercentageSecretEvent: \"5\", expected an integer"}},
        {"StatusChangeData", Remove("/StatusChangeParameterList/0/HPBaseValue"),
         {"StatusChangeData.json: StatusChangeParameterList[0] (rank 1).HPBaseValue: missing, expected an integer"}},
        // Identifiers equal to positions, and the records the enumerations name.
        {"AttackData", Replace("/AttackParameterList/5/ID", "6"),
         {"AttackData.json: AttackParameterList[5] (Dissolve).ID: 6, expected 5 (its position)"}},
        {"EnemyData", Replace("/EnemyParameterList/6/ID", "7"),
         {"EnemyData.json: EnemyParameterList[6] (Goblin).ID: 7, expected 6 (its position)"}},
        {"ItemData", Replace("/ItemParameterList/3/ID", "3"),
         {"ItemData.json: ItemParameterList[3] (Travel snack).ID: 3, expected 4 (its position 3 + 1)"}},
        {"SkillData", Replace("/SkillParameterList/1/ID", "0"),
         {"SkillData.json: SkillParameterList[1] (Fire).ID: 0, expected 1 (its position)"}},
        {"EquipData", Replace("/EquipParameterList/2/ID", "1"),
         {"EquipData.json: EquipParameterList[2] (Iron sword).ID: 1, expected 2 (its position)"}},
        {"RelicData", Replace("/RelicParameterList/24/ID", R"("rogue")"),
         {"RelicData.json: RelicParameterList[24] (warrior).ID: 25, expected 24 (its position)"}},
        {"AttackData", Remove("/AttackParameterList/110"),
         {"AttackData.json: AttackParameterList: 110 records, expected 111 (one for each ATTACKS value)"}},
        {"EnemyData", Remove("/EnemyParameterList/49"),
         {"EnemyData.json: EnemyParameterList: 49 records, expected 50 (one for each ENEMYS value)"}},
        {"RelicData", Remove("/RelicParameterList/29"),
         {"RelicData.json: RelicParameterList: 29 records, expected 30 (one for each RELICS value)"}},
        {"ItemData", RemoveElements("/ItemParameterList", 3, 24),
         {"ItemData.json: ItemParameterList: 3 records, expected at least 4 (the tourist starts with the item at "
          "position 3)"}},
        // Parallel lists, weights, prices, ranks, element tags.
        {"EnemyData", Remove("/EnemyParameterList/13/AttackPatternFrequency/3"),
         {"EnemyData.json: EnemyParameterList[13] (Ogre).AttackPatternFrequency: 3 entries, AttackPattern has 4"}},
        {"EnemyData", Add("/EnemyParameterList/0/AttackPatternCoolDown/-", "0"),
         {"EnemyData.json: EnemyParameterList[0] (Slime).AttackPatternCoolDown: 3 entries, AttackPattern has 2"}},
        {"EnemyData",
         Joined({Replace("/EnemyParameterList/0/AttackPattern", "[]"),
                 Replace("/EnemyParameterList/0/AttackPatternFrequency", "[]"),
                 Replace("/EnemyParameterList/0/AttackPatternCoolDown", "[]")}),
         {"EnemyData.json: EnemyParameterList[0] (Slime).AttackPattern: empty, expected at least one attack"}},
        {"EnemyData", Replace("/EnemyParameterList/0/AttackPatternFrequency/1", "-5"),
         {"EnemyData.json: EnemyParameterList[0] (Slime).AttackPatternFrequency[1]: -5, expected 0 or more"}},
        {"EnemyData", Replace("/EnemyParameterList/1/AttackPatternCoolDown/0", "-1"),
         {"EnemyData.json: EnemyParameterList[1] (Warm).AttackPatternCoolDown[0]: -1, expected 0 or more"}},
        {"EnemyData", Replace("/EnemyParameterList/0/Rank", "0"),
         {"EnemyData.json: EnemyParameterList[0] (Slime).Rank: 0, expected 1 or more"}},
        {"EnemyData", Replace("/EnemyParameterList/13/ManiacReplacer/0/AttackPatternReplace", R"("Fireball")"),
         {"EnemyData.json: EnemyParameterList[13] (Ogre).ManiacReplacer[0].AttackPatternReplace: Fireball, expected "
          "one of the enemy's AttackPattern (Standard, Powerful, Roar, Charge)"}},
        {"EnemyData", Replace("/EnemyParameterList/13/ManiacReplacer/0/NewAttackPatternFreq", "-1"),
         {"EnemyData.json: EnemyParameterList[13] (Ogre).ManiacReplacer[0].NewAttackPatternFreq: -1, expected 0 or more"}},
        {"EquipData", Remove("/EquipParameterList/3/OnHitEffectPercent/0"),
         {"EquipData.json: EquipParameterList[3] (Flame sword).OnHitEffectPercent: 0 entries, OnHitEffect has 1"}},
        {"EquipData", Replace("/EquipParameterList/0/Price", "-1"),
         {"EquipData.json: EquipParameterList[0] (Wooden sword).Price: -1, expected 0 or more"}},
        {"EquipData",
         Joined({Replace("/EquipParameterList/0/Rank", "2"), Replace("/EquipParameterList/1/Rarity", R"("Special")")}),
         {"EquipData.json: EquipParameterList: no record of Rank 1 that is not Special, expected at least one"}},
        {"SkillData", Replace("/SkillParameterList/2/Price", "-30"),
         {"SkillData.json: SkillParameterList[2] (Guard).Price: -30, expected 0 or more"}},
        {"RelicData", Replace("/RelicParameterList/0/Price", "-1"),
         {"RelicData.json: RelicParameterList[0] (attackUp).Price: -1, expected 0 or more"}},
        {"AttackData", Replace("/AttackParameterList/2/Element", R"(["FIRE", "ICE", "THUNDER", "CURSE", "PENETRATION"])"),
         {"AttackData.json: AttackParameterList[2] (Fireball).Element: 5 tags, expected at most 4"}},
        {"ItemData", Replace("/ItemParameterList/1/Element", "[0, 0, 1, 1, 2]"),
         {"ItemData.json: ItemParameterList[1] (Bomb).Element: 5 tags, expected at most 4"}},
        {"AttackData", Replace("/AttackParameterList/23/NextAttackData", "111"),
         {"AttackData.json: AttackParameterList[23] (Charge).NextAttackData: 111, expected 0 (none) or an attack's "
          "position 1..110"}},
        // An item that acts on the enemy cannot be offered while walking, where there is no enemy.
        {"ItemData", Replace("/ItemParameterList/1/canActivateInStateMove", "true"),
         {"ItemData.json: ItemParameterList[1] (Bomb).canActivateInStateMove: true, expected false: EffectType 2 "
          "acts on the enemy, which only a battle has"}},
        // The dungeon's layout.
        {"DungeonData", Replace(levels + "0/RoomParameters/0/FreqEventEnemy", "50"),
         {level0 + ".RoomParameters[0].FreqEventEnemy+FreqEventRandom+FreqEventShop+FreqEventTreasure: 90, expected 100"}},
        {"DungeonData", Replace(levels + "0/RoomParameters/0/FreqEventShop", "-10"),
         {level0 + ".RoomParameters[0].FreqEventShop: -10, expected 0 or more",
          level0 + ".RoomParameters[0].FreqEventEnemy+FreqEventRandom+FreqEventShop+FreqEventTreasure: 80, expected 100"}},
        {"DungeonData", Replace(levels + "1/RoomParameters/0/EndPosition", "1"),
         {level1 + ".RoomParameters: no range covers 2..3, expected ranges covering every position 0..8 that holds no boss"}},
        // The range 9..8 covers nothing; positions 4 and 8 hold bosses and need no range.
        {"DungeonData", Replace(levels + "0/RoomParameters/1/StartPosition", "9"),
         {level0 + ".RoomParameters[1].StartPosition: 9, expected at most EndPosition 8",
          level0 + ".RoomParameters: no range covers 5..7, expected ranges covering every position 0..8 that holds no boss"}},
        {"DungeonData", Replace(levels + "2/BossParameters/1/Position", "7"),
         {level2 + ".BossParameters: no boss at position 8 (RoomNum), expected the level's final boss there"}},
        {"DungeonData", Replace(levels + "2/BossParameters/1/Position", "9"),
         {level2 + ".BossParameters[1] (boss at 8).Position: 9, expected 0..8 (RoomNum)",
          level2 + ".BossParameters: no boss at position 8 (RoomNum), expected the level's final boss there"}},
        {"DungeonData", Replace(levels + "0/BossParameters/0/EnemyCandidate", "[]"),
         {level0 + ".BossParameters[0] (boss at 4).EnemyCandidate: empty, expected at least one enemy"}},
        {"DungeonData", Replace(levels + "1/InfomationFloor", "9"),
         {level1 + ".InfomationFloor: 9, expected 0..8 (RoomNum)"}},
        {"DungeonData", Replace(levels + "1/InfomationFloor", "4"),
         {level1 + ".InfomationFloor: 4 holds a boss, expected a position without one"}},
        {"DungeonData", Remove(levels + "2"),
         {"DungeonData.json: DungeonParameterList[0] (Quendrabask).LevelParameters: 2 levels, expected at least 3 "
          "(hard and maniac runs descend three)"}},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, as the whole table shares the one expectation
        // below.
        SCOPED_TRACE(c.resource + " " + c.patch);
        // The patch is applied to the minimal text anew for each case, so changes do not pile up
        // from one case to the next. A patch that broke nothing would give an empty list and fail
        // here.
        EXPECT_THAT(ProblemsOf(c.resource, Patched(MinimalText(c.resource), c.patch)), ElementsAreArray(c.problems));
    }
}

// Files broken beyond what a record can show: syntax, the top level, repeated keys.
TEST(CatalogueLoaderTest, EachBrokenFileIsNamedWithWhereItBreaks) {
    // These cases hold whole texts, not patches. Applying a patch yields well-formed JSON, so it
    // cannot produce a syntax error, and it cannot give one object the same key twice.
    struct Case {
        std::string resource, text;
        std::vector<std::string> problems;
    };
    // A text that does not parse, or whose top level is not an object, gives a single problem. A
    // misspelt list key gives three: the expected key is missing, the one found is unknown, and
    // the list, taken as empty, has 0 records where 111 are needed. An empty list of growth tables
    // brings no such count problem. A repeated key is named by its field path inside a known
    // record, and by a JSON pointer such as /Notes/by inside an unknown field.
    const Case cases[] = {
        {"AttackData", ReadText(BROKEN_DIR / "truncated.json"),
         {"AttackData.json: parse error at line 3, column 1: syntax error while parsing object key - unexpected end of "
          "input; expected string literal"}},
        {"StatusChangeData", ReadText(BROKEN_DIR / "repeated_keys.json"),
         {"StatusChangeData.json: StatusChangeParameterList[0] (rank 1).ATKBaseValue: given more than once, expected once"}},
        {"StatusChangeData", R"({"StatusChangeParameterList": [], "StatusChangeParameterList": []})",
         {"StatusChangeData.json: StatusChangeParameterList: given more than once, expected once"}},
        {"StatusChangeData", ReadText(BROKEN_DIR / "repeated_keys_in_unknown_field.json"),
         {"StatusChangeData.json: Notes: unknown field", "StatusChangeData.json: /Notes/by: given more than once, expected once"}},
        {"AttackData", "[]", {"AttackData.json: expected an object with the one key AttackParameterList"}},
        {"AttackData", R"({"AttackParameterLists": []})",
         {"AttackData.json: AttackParameterList: missing, expected a list",
          "AttackData.json: AttackParameterLists: unknown field",
          "AttackData.json: AttackParameterList: 0 records, expected 111 (one for each ATTACKS value)"}},
        {"StatusChangeData", R"({"StatusChangeParameterList": {}})",
         {"StatusChangeData.json: StatusChangeParameterList: {}, expected a list"}},
        {"StatusChangeData", R"({"StatusChangeParameterList": [5]})",
         {"StatusChangeData.json: StatusChangeParameterList[0]: 5, expected a record"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource + " " + c.text);
        EXPECT_THAT(ProblemsOf(c.resource, c.text), ElementsAreArray(c.problems));
    }
}

TEST(CatalogueLoaderTest, EveryProblemOfAFileIsReportedInOneRun) {
    // Six changes, spread over four records and the length of the list. Removing record 49 shifts
    // nothing, because it is the last, so the positions in the other changes and messages stay
    // right. Removing an earlier record would move those behind it and add a wrong ID for each.
    const std::string patch = Joined({Replace("/EnemyParameterList/2/HP", R"("ten")"),
                                      Add("/EnemyParameterList/3/Hp", "5"),
                                      Replace("/EnemyParameterList/6/ID", "7"),
                                      Remove("/EnemyParameterList/13/AttackPatternFrequency/3"),
                                      Replace("/EnemyParameterList/13/ManiacReplacer/0/AttackPatternReplace", R"("Fireball")"),
                                      Remove("/EnemyParameterList/49")});
    const std::vector<std::string> problems = ProblemsOf("EnemyData", Patched(MinimalText("EnemyData"), patch));
    // Problems come in record order, with the record count after them. A wrong type in record 2
    // does not stop the checks on later records, nor does it hide the unequal list lengths in
    // record 13.
    EXPECT_THAT(problems,
                ElementsAreArray<std::string>(
                    {"EnemyData.json: EnemyParameterList[2] (WaterElemental).HP: \"ten\", expected an integer",
                     "EnemyData.json: EnemyParameterList[3] (FireElemental).Hp: unknown field, did you mean HP?",
                     "EnemyData.json: EnemyParameterList[6] (Goblin).ID: 7, expected 6 (its position)",
                     "EnemyData.json: EnemyParameterList[13] (Ogre).AttackPatternFrequency: 3 entries, AttackPattern has 4",
                     "EnemyData.json: EnemyParameterList[13] (Ogre).ManiacReplacer[0].AttackPatternReplace: Fireball, "
                     "expected one of the enemy's AttackPattern (Standard, Powerful, Roar, Charge)",
                     "EnemyData.json: EnemyParameterList: 49 records, expected 50 (one for each ENEMYS value)"}));
    // The error's message is the same lines, one per line.
    try {
        // Called directly, since ProblemsOf hands back the list and not the exception, whose
        // message is checked here.
        CatalogueLoader::LoadEnemyData("EnemyData.json", Patched(MinimalText("EnemyData"), patch));
        // Without this, a load that threw nothing would skip the check on the message unnoticed.
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        // Six problems separated by newlines, with none after the last, make 5.
        EXPECT_EQ(std::count(e.what(), e.what() + std::strlen(e.what()), '\n'), 5);
    }
}

// Item identifiers start at 1 while list positions start at 0, so ById(n) is the record at
// position n - 1: 1 leads to position 0 and 24 to position 23.
TEST(CatalogueLoaderTest, ItemIdentifierOneIsTheFirstRecordAndTwentyFourTheTwentyFourth) {
    const ItemData items = CatalogueLoader::LoadItemData("ItemData.json", MinimalText("ItemData"));
    // Comparing addresses shows that ById refers to the record inside the list and not to a copy
    // of it.
    EXPECT_EQ(&items.ById(1), &items.ItemParameterList[0]);
    EXPECT_EQ(items.ById(1).NameEN, "Potion");
    EXPECT_EQ(&items.ById(24), &items.ItemParameterList[23]);
    EXPECT_EQ(items.ById(24).NameEN, "Last elixir");
    // FindById returns a pointer where ById returns a reference; both lead to the same record.
    EXPECT_EQ(items.FindById(24), &items.ById(24));
    // Identifier 0 would mean position -1, and 25 would mean position 24, one past the last of the
    // 24 records. Both are refused with an exception instead of reading outside the list.
    EXPECT_THROW(items.ById(0), InputWrongException);
    EXPECT_THROW(items.ById(25), InputWrongException);
}

TEST(CatalogueLoaderTest, EnumerationsAreReadByMemberNameOrByValue) {
    // The raw string keeps its inner quotes, so the first value is a JSON text and the second a
    // JSON number. Counting from none as 0, delete is member 4, so both must load as the same
    // value.
    for (const char* nerf : {R"("delete")", "4"}) {
        SCOPED_TRACE(nerf);
        const std::string patch = Replace("/EnemyParameterList/0/NerfType", nerf);
        const EnemyData enemies = CatalogueLoader::LoadEnemyData("EnemyData.json", Patched(MinimalText("EnemyData"), patch));
        // The member is spelt delete_ because delete is a C++ keyword, while the data file uses
        // the name without the underscore.
        EXPECT_EQ(enemies.At(Defs::ENEMYS::Slime).NerfType, Defs::ENEMY_NERF_TYPE::delete_);
    }
    // From here on the minimal set is read unpatched: a plain enumeration field, one nested in a
    // replacer and a relic's own ID.
    const EnemyData enemies = CatalogueLoader::LoadEnemyData("EnemyData.json", MinimalText("EnemyData"));
    EXPECT_EQ(enemies.At(Defs::ENEMYS::Ogre).NerfType, Defs::ENEMY_NERF_TYPE::decrese_defence_30);
    EXPECT_EQ(enemies.At(Defs::ENEMYS::Ogre).ManiacReplacer.at(0).NewAttackPattern, Defs::ATTACKS::Smash);
    const RelicData relics = CatalogueLoader::LoadRelicData("RelicData.json", MinimalText("RelicData"));
    // A relic's ID is an enumeration value and must equal the record's position, so looking up a
    // member has to return the record that carries that same member.
    EXPECT_EQ(relics.At(Defs::RELICS::curse_thunder).ID, Defs::RELICS::curse_thunder);
}

// Leaving out an optional field is not a problem for the loader, so what matters is the value the
// field ends up with. Several checks come in pairs, one record with a value and one with the
// default, which shows that the default does not overwrite what the file gives.
TEST(CatalogueLoaderTest, LeftOutOptionalFieldsTakeTheirDefaults) {
    const EnemyData enemies = CatalogueLoader::LoadEnemyData("EnemyData.json", MinimalText("EnemyData"));
    const EnemyParameter& fire = enemies.At(Defs::ENEMYS::FireElemental);
    EXPECT_EQ(fire.RegistStrength_Fire, Defs::REGIST_STRENGTH::Immune);
    // A left-out resistance becomes Middle, which has value 2. Merely zeroing the field would give
    // value 0, Immune, and so turn a missing entry into immunity.
    EXPECT_EQ(fire.RegistStrength_Thunder, Defs::REGIST_STRENGTH::Middle);
    EXPECT_EQ(fire.EnemyMaterial, "");
    // The counterpart to the empty default above: a material that the file does give is kept.
    EXPECT_EQ(enemies.At(Defs::ENEMYS::Golem).EnemyMaterial, "stone");

    const EquipData equips = CatalogueLoader::LoadEquipData("EquipData.json", MinimalText("EquipData"));
    // Record 0 shows the default of 0, and record 4 below a value of its own.
    EXPECT_EQ(equips.At(0).HP, 0);
    EXPECT_EQ(equips.At(4).HP, 5);
    EXPECT_EQ(equips.At(0).RegistStrength_Curse, Defs::REGIST_STRENGTH::Middle);

    const ItemData items = CatalogueLoader::LoadItemData("ItemData.json", MinimalText("ItemData"));
    // The other numeric defaults checked in this test are 0, but this one is 1, so a field that
    // was merely zeroed would fail here.
    EXPECT_EQ(items.ById(1).TimesOfUse, 1);
    const SkillData skills = CatalogueLoader::LoadSkillData("SkillData.json", MinimalText("SkillData"));
    EXPECT_FALSE(skills.At(0).EnableOnSilence);
    const StatusChangeData growth =
        CatalogueLoader::LoadStatusChangeData("StatusChangeData.json", MinimalText("StatusChangeData"));
    // ForRank counts from 1, so rank 1 is the record at position 0. A growth table may go without
    // a name: rank 2 loads with an empty one.
    EXPECT_EQ(growth.ForRank(1).Name, "rank 1");
    EXPECT_EQ(growth.ForRank(2).Name, "");
    const DungeonData dungeons = CatalogueLoader::LoadDungeonData("DungeonData.json", MinimalText("DungeonData"));
    // The two ranges of the same level differ: the first has a percentage of 5, and the second
    // falls back to 0.
    EXPECT_EQ(dungeons.Level(0, 0).RoomParameters.at(0).PercentageSecretEvent, 5);
    EXPECT_EQ(dungeons.Level(0, 0).RoomParameters.at(1).PercentageSecretEvent, 0);
    // This is the name that the problem lines put in parentheses after BossParameters[0].
    EXPECT_EQ(dungeons.Level(0, 0).BossParameters.at(0).Name, "boss at 4");
}

}  // namespace
}  // namespace qb
