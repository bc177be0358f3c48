/*
 * Checks the interface wording against the shipped text table: fixed words, job and difficulty
 * names, descriptions of equipment, items, skills and relics, and the play time. The fixture binds
 * one table to one language source, and the text tests set the language before asking, because it
 * is read at the moment of the call. The play time tests need neither, so they use no fixture.
 * Expected strings are written out in full, so a change of wording in the data has to be matched
 * here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ShippedTexts.h"
#include "rules/NotImplementedError.h"
#include "text/FixedLanguageSource.h"
#include "text/GameString.h"

namespace qb {
namespace {

using testing_texts::ShippedTexts;

class GameStringTest : public ::testing::Test {
protected:
    // Declared before texts because members are initialised in this order and texts is built with
    // it; the other way round would hand over an object not yet constructed.
    FixedLanguageSource language;
    GameString texts{ShippedTexts().GameStringTable(), language};
};

// Calls the getters by pointer to member, so a new word needs only one more row. CANNOT_ACT and
// TF_UNMOVABLE share a Japanese text but differ in English, and GUIDE_ITEM_SELL_REPLACE and
// GUIDE_ITEM_SELL do the reverse, so a getter wired to the other's entry shows up in one of the
// languages.
TEST_F(GameStringTest, InterfaceWordsInBothLanguages) {
    using Property = const std::string& (GameString::*)() const;
    struct Case {
        const char* name;
        Property property;
        const char* en;
        const char* jp;
    };
    const std::vector<Case> cases{
        {"USE_BUTTON", &GameString::USE_BUTTON, "Use", "使う"},
        {"DISCARD_BUTTON", &GameString::DISCARD_BUTTON, "Discard", "捨てる"},
        {"SELL_BUTTON", &GameString::SELL_BUTTON, "Sell", "売却"},
        {"BUY_BUTTON", &GameString::BUY_BUTTON, "Buy", "購入"},
        {"GET_BUTTON", &GameString::GET_BUTTON, "Get", "取得"},
        {"HEAL_BUTTON", &GameString::HEAL_BUTTON, "Heal", "回復"},
        {"CANNOT_ACT", &GameString::CANNOT_ACT, "Incapacitated", "行動不能"},
        {"CONFIRM", &GameString::CONFIRM, "Confirm", "確認"},
        {"RANDOM_EVENT_NAME_HEAL", &GameString::RANDOM_EVENT_NAME_HEAL, "Rest", "休憩"},
        {"RANDOM_EVENT_NAME_RANDOM", &GameString::RANDOM_EVENT_NAME_RANDOM, "???", "？？？"},
        {"RANDOM_EVENT_NAME_INFO", &GameString::RANDOM_EVENT_NAME_INFO, "Infomation", "情報屋"},
        {"GUIDE_ITEM_SELL_REPLACE", &GameString::GUIDE_ITEM_SELL_REPLACE, "Choose an item to sell",
         "代わりに売却するアイテムを選択して下さい"},
        {"GUIDE_ITEM_SELL", &GameString::GUIDE_ITEM_SELL, "Choose an item to sell", "売却するアイテムを選択して下さい"},
        {"GUIDE_ITEM_REPLACE", &GameString::GUIDE_ITEM_REPLACE, "Choose an item to discard",
         "代わりに捨てるアイテムを選択して下さい"},
        {"GUIDE_EQUIP_REPLACE", &GameString::GUIDE_EQUIP_REPLACE, "Choose an equipment to discard",
         "代わりに捨てる装備を選択して下さい"},
        {"GUIDE_SKILL_REPLACE", &GameString::GUIDE_SKILL_REPLACE, "Choose a skill to discard",
         "代わりに捨てるスキルを選択して下さい"},
        {"EXPLOSION", &GameString::EXPLOSION, "Explosion", "自爆"},
        {"ATTACK", &GameString::ATTACK, "Attack", "攻撃"},
        {"WAIT", &GameString::WAIT, "Wait", "待機"},
        {"TF_DODGE", &GameString::TF_DODGE, "Dodged!", "回避！"},
        {"TF_UNMOVABLE", &GameString::TF_UNMOVABLE, "Incapable", "行動不能"},
        {"TF_RESIST", &GameString::TF_RESIST, "Resisted!", "抵抗！"},
        {"TF_BLOCK", &GameString::TF_BLOCK, "Blocked!", "ブロック！"},
        {"TF_REVIVE", &GameString::TF_REVIVE, "Revived!", "復活！"},
        {"TF_IMMORTAL", &GameString::TF_IMMORTAL, "Immortal!", "不死！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        language.Set(Defs::LANGUAGE::en);
        EXPECT_EQ((texts.*c.property)(), c.en);
        language.Set(Defs::LANGUAGE::jp);
        EXPECT_EQ((texts.*c.property)(), c.jp);
    }
}

TEST_F(GameStringTest, EveryIdentifierOfTheTableHasATextInBothLanguages) {
    // Stops here on a mismatch, because the loop below indexes the slots up to the count.
    ASSERT_EQ(GameString::Slots().size(), static_cast<size_t>(GameString::TEXT_ID_COUNT));
    for (int32_t v = 0; v < GameString::TEXT_ID_COUNT; ++v) {
        SCOPED_TRACE(GameString::Slots()[static_cast<size_t>(v)].name);
        for (const Defs::LANGUAGE lang : {Defs::LANGUAGE::jp, Defs::LANGUAGE::en}) {
            language.Set(lang);
            // The id is a loop number cast to the enum, so a text added later is covered without
            // touching this test.
            EXPECT_FALSE(texts.Text(static_cast<GameString::TextID>(v)).empty());
        }
    }
}

TEST_F(GameStringTest, SwitchingTheLanguageChangesTheNextTextFetched) {
    language.Set(Defs::LANGUAGE::en);
    EXPECT_EQ(texts.CONFIRM(), "Confirm");
    language.Set(Defs::LANGUAGE::jp);
    EXPECT_EQ(texts.CONFIRM(), "確認");
    EXPECT_EQ(texts.GetJobText(Defs::JOB_TYPE::rogue), "盗賊");
    language.Set(Defs::LANGUAGE::en);
    EXPECT_EQ(texts.GetJobText(Defs::JOB_TYPE::rogue), "Thief");
}

TEST_F(GameStringTest, TheShareTextIsTheJapaneseLineInEitherLanguage) {
    for (const Defs::LANGUAGE lang : {Defs::LANGUAGE::jp, Defs::LANGUAGE::en}) {
        language.Set(lang);
        // The English setting has no wording of its own here: both passes expect this one line,
        // including the full-width space U+3000 before the hash sign.
        EXPECT_EQ(texts.GAMEOVER_TWITTER(), "今回の到達深度はここ！\u3000#Quendrabask");
    }
}

// Equipment gives three lines, each ended by a line break: the name in a navy colour tag, the two
// numbers, and the description. Attack comes before defence, so 3 and 1 read as attack 3 and
// defence 1, parted by U+3000 in both languages.
TEST_F(GameStringTest, EquipmentDescriptionHasNameStatsAndDescriptionLines) {
    const GameString::EquipInstruction sword{"銅の剣", 3, 1, "ただの剣"};
    language.Set(Defs::LANGUAGE::jp);
    EXPECT_EQ(texts.GetInstruction(sword), "<color=navy>銅の剣</color>\n攻撃力: 3\u3000防御力: 1\nただの剣\n");
    language.Set(Defs::LANGUAGE::en);
    const GameString::EquipInstruction swordEn{"Copper Sword", 3, -1, "A plain sword"};
    EXPECT_EQ(texts.GetInstruction(swordEn), "<color=navy>Copper Sword</color>\nAttack: 3\u3000Defence: -1\nA plain sword\n");
}

TEST_F(GameStringTest, ItemDescriptionHasNameAndDescription) {
    language.Set(Defs::LANGUAGE::en);
    EXPECT_EQ(texts.GetInstruction(GameString::ItemInstruction{"Potion", "Restores 20 HP"}),
              "<color=navy>Potion</color>\nRestores 20 HP\n");
}

TEST_F(GameStringTest, SkillDescriptionEndsWithTheUsesLeftAndTheMaximum) {
    const GameString::SkillInstruction skill{"Power Slash", "ATK +3 for 2 turns", 2, 5};
    language.Set(Defs::LANGUAGE::en);
    EXPECT_EQ(texts.GetInstruction(skill), "<color=navy>Power Slash</color>\nATK +3 for 2 turns\nTimes of use: 2 / 5\n");
    language.Set(Defs::LANGUAGE::jp);
    EXPECT_EQ(texts.GetInstruction(skill),
              "<color=navy>Power Slash</color>\nATK +3 for 2 turns\n残り使用回数2回 / 最大使用可能回数5回\n");
}

TEST_F(GameStringTest, ASpentRelicHasTheExtraUsedLine) {
    GameString::RelicInstruction relic{"不死鳥の羽", "一度だけ蘇る", true};
    language.Set(Defs::LANGUAGE::jp);
    EXPECT_EQ(texts.GetInstruction(relic), "<color=navy>不死鳥の羽</color>\n一度だけ蘇る\n");
    // Only this flag changes between the two calls, so the extra line comes from it alone. The
    // line follows the description and the current language, while name and description stay as
    // given.
    relic.remainEffect = false;
    EXPECT_EQ(texts.GetInstruction(relic), "<color=navy>不死鳥の羽</color>\n一度だけ蘇る\n(使用済み)\n");
    language.Set(Defs::LANGUAGE::en);
    EXPECT_EQ(texts.GetInstruction(relic), "<color=navy>不死鳥の羽</color>\n一度だけ蘇る\n(Already used)\n");
}

// For maniac the level is appended without a space: 3 gives Maniac3 and 10 gives Maniac10. Normal
// reads the same at levels 0 and 4.
TEST_F(GameStringTest, DifficultyTextIsTheSameInBothLanguages) {
    struct Case {
        Defs::DIFFICULTY_TYPE difficulty;
        int32_t level;
        const char* text;
    };
    // The list takes its element type from the first entry, which names Case; the bare braces
    // after it are converted to that type.
    for (const Case c : {Case{Defs::DIFFICULTY_TYPE::normal, 0, "Normal"}, {Defs::DIFFICULTY_TYPE::normal, 4, "Normal"},
                         {Defs::DIFFICULTY_TYPE::hard, 0, "Hard"}, {Defs::DIFFICULTY_TYPE::maniac, 3, "Maniac3"},
                         {Defs::DIFFICULTY_TYPE::maniac, 10, "Maniac10"}, {Defs::DIFFICULTY_TYPE::maniac, 1, "Maniac1"}}) {
        SCOPED_TRACE(c.text);
        for (const Defs::LANGUAGE lang : {Defs::LANGUAGE::jp, Defs::LANGUAGE::en}) {
            language.Set(lang);
            EXPECT_EQ(texts.GetDifficultyText(c.difficulty, c.level), c.text);
        }
    }
}

TEST_F(GameStringTest, JobNamesInJobOrder) {
    struct Case {
        Defs::JOB_TYPE job;
        const char* en;
        const char* jp;
    };
    for (const Case c : {Case{Defs::JOB_TYPE::warrior, "Soldier", "戦士"}, {Defs::JOB_TYPE::rogue, "Thief", "盗賊"},
                         {Defs::JOB_TYPE::priest, "Priest", "神官"}, {Defs::JOB_TYPE::tourist, "Tourist", "観光客"}}) {
        SCOPED_TRACE(c.en);
        language.Set(Defs::LANGUAGE::en);
        EXPECT_EQ(texts.GetJobText(c.job), c.en);
        language.Set(Defs::LANGUAGE::jp);
        EXPECT_EQ(texts.GetJobText(c.job), c.jp);
    }
}

// Job 4 comes right after the four jobs and -1 right before them, so both ends of the range are
// tried. The casts make values that no enumerator names.
TEST_F(GameStringTest, AnUnknownDifficultyOrJobIsNotImplemented) {
    EXPECT_THROW(texts.GetDifficultyText(static_cast<Defs::DIFFICULTY_TYPE>(3), 1), NotImplementedError);
    EXPECT_THROW(texts.GetJobText(static_cast<Defs::JOB_TYPE>(4)), NotImplementedError);
    EXPECT_THROW(texts.GetJobText(static_cast<Defs::JOB_TYPE>(-1)), NotImplementedError);
}

// Fractions of a second are cut, not rounded: 59.99 stays at 59 seconds. 3725.9 is 1 hour (3600),
// 2 minutes (120) and 5 whole seconds. Hours have at least two digits and grow past them, so
// 360000 seconds give 100:00:00.
TEST(GameStringTimeTest, PlayTimeAsHoursMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case c : {Case{0.0f, "00:00:00"}, {59.99f, "00:00:59"}, {60.0f, "00:01:00"}, {3600.0f, "01:00:00"},
                         {3725.9f, "01:02:05"}, {359999.0f, "99:59:59"}, {360000.0f, "100:00:00"},
                         {3600000.0f, "1000:00:00"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GameString::GetTimeText(c.seconds), c.text);
    }
}

// Converting a NaN or a float beyond an integer's range to that integer is undefined in C++, so
// such values must be held back before the conversion. Here -5 and NaN become zero, while 1e10 and
// infinity stop at 2147483647 seconds: 596523 hours (2147482800), 14 minutes (840) and 7 seconds.
TEST(GameStringTimeTest, ATimeThatCannotBeAPlayTimeIsHeldInRange) {
    EXPECT_EQ(GameString::GetTimeText(-5.0f), "00:00:00");
    EXPECT_EQ(GameString::GetTimeText(std::numeric_limits<float>::quiet_NaN()), "00:00:00");
    EXPECT_EQ(GameString::GetTimeText(1e10f), "596523:14:07");
    EXPECT_EQ(GameString::GetTimeText(std::numeric_limits<float>::infinity()), "596523:14:07");
}

TEST_F(GameStringTest, RefusesATableOfAnotherKind) {
    EXPECT_THROW(GameString(ShippedTexts().StringGetterTable(), language), std::logic_error);
}

}  // namespace
}  // namespace qb
