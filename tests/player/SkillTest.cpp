/*
 * Checks a skill's use counter, its description text and its stored form. A skill is built from a
 * record and a ManiacManager, and the same kind of manager is passed again whenever the maximum is
 * needed, because the maximum depends on the run's level. Descriptions are made by replacing
 * placeholders with numbers from the record's two effect lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/null/ScriptedRandomSource.h"
#include "player/Equip.h"
#include "player/Item.h"
#include "player/PlayerObjFixtures.h"
#include "player/Relic.h"
#include "player/Skill.h"
#include "player/StatusChange.h"
#include "rules/DataFileError.h"
#include "rules/NotImplementedError.h"

namespace qb {
namespace {

using Defs::EFFECTS;
using Defs::ELEMENTS;
using Defs::LANGUAGE;
using Defs::REGIST_STRENGTH;
using test::Eff;
using test::Slots;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

const test::NoManiac NO_MANIAC_RUN;
// Refers into the object above, so that one has to be defined first.
const ManiacManager& NO_MANIAC = NO_MANIAC_RUN.maniac;


SkillParameter SkillRecord(int32_t timesOfUse) {
    SkillParameter p;
    p.Name = "斬撃";
    p.NameEN = "Slash";
    p.ID = 2;
    p.TimesOfUse = timesOfUse;
    p.Price = 30;
    return p;
}

TEST(SkillTest, ManiacSkillUseNumGivesThreeQuartersWithHalvesRoundedUp) {
    const FixedRunDifficulty level5{Defs::DIFFICULTY_TYPE::maniac, 5};
    const ManiacManager maniac{level5};
    struct Case { int32_t uses, max; };
    // 6 x 0.75 = 4.5 must become 5; rounding halves to the even number would give 4. Other
    // fractions go to the nearest whole number: 2.25 is 2 and 3.75 is 4.
    for (const Case c : {Case{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 5}, {8, 6}, {10, 8}}) {
        SCOPED_TRACE(c.uses);
        // Held in a named variable so that the record stays alive as long as the skill that is
        // built from it.
        const SkillParameter record = SkillRecord(c.uses);
        const Skill skill(record, maniac);
        EXPECT_EQ(skill.GetTimesOfUseMax(maniac), c.max);
        EXPECT_EQ(skill.GetTimesOfUse(), c.max);
        // The maximum is worked out from the manager passed in, so the same skill shows the full
        // number again outside such a run.
        EXPECT_EQ(skill.GetTimesOfUseMax(NO_MANIAC), c.uses);
    }
}

TEST(SkillTest, ManiacLevelBelowFiveKeepsTheRecordUses) {
    const FixedRunDifficulty level4{Defs::DIFFICULTY_TYPE::maniac, 4};
    const ManiacManager maniac{level4};
    const SkillParameter record = SkillRecord(5);
    EXPECT_EQ(Skill(record, maniac).GetTimesOfUse(), 5);
}

TEST(SkillTest, UsesNeverFallBelowZeroNorRiseAboveTheMaximum) {
    const SkillParameter record = SkillRecord(4);
    Skill skill(record, NO_MANIAC);
    skill.CountTimesOfUse();
    skill.CountTimesOfUse();
    EXPECT_EQ(skill.GetTimesOfUse(), 2);
    skill.GainTimesOfUse(5, NO_MANIAC);
    EXPECT_EQ(skill.GetTimesOfUse(), 4);  // 2 of 4, plus 5, is 4, not 7
    // Two more calls than there are uses left; the counter stops at 0 and does not turn negative.
    for (int i = 0; i < 6; ++i) skill.CountTimesOfUse();
    EXPECT_EQ(skill.GetTimesOfUse(), 0);
    EXPECT_FALSE(skill.canActivate());

    const FixedRunDifficulty level5{Defs::DIFFICULTY_TYPE::maniac, 5};
    const ManiacManager maniac{level5};
    const SkillParameter fiveUses = SkillRecord(5);
    Skill maniacSkill(fiveUses, maniac);
    EXPECT_EQ(maniacSkill.GetTimesOfUse(), 4);
    // The limit is the reduced maximum of 4, not the 5 in the record.
    maniacSkill.GainTimesOfUse(3, maniac);
    EXPECT_EQ(maniacSkill.GetTimesOfUse(), 4);

    // A default skill has no uses to regain, so the gain has no effect.
    Skill empty;
    empty.GainTimesOfUse(3, NO_MANIAC);
    EXPECT_EQ(empty.GetTimesOfUse(), 0);
}

TEST(SkillTest, DescriptionPlaceholdersTakeDurationsAndValuesOfTheirLists) {
    SkillParameter record = SkillRecord(3);
    record.EffectToSelf = {Eff(EFFECTS::attackUp, 3, 2)};
    record.EffectToOpponent = {Eff(EFFECTS::defenceDown, 4, 5)};
    // Curly brackets read the skill's own effects and round ones the opponent's. A leading # asks
    // for the duration instead of the value, so {0} is 3 and #{0} is 2.
    record.InstructionEN = "ATK +{0} for #{0} turns, enemy DEF -(0)";
    record.Instruction = "攻撃+{0}（#{0}ターン）、敵防御-(0)を#(0)ターン、{1}(1)#{1}";
    const Skill skill(record, NO_MANIAC);
    EXPECT_EQ(skill.GetInstruction(LANGUAGE::en), "ATK +3 for 2 turns, enemy DEF -4");
    // Placeholders naming an effect the skill lacks become the empty text.
    EXPECT_EQ(skill.GetInstruction(LANGUAGE::jp), "攻撃+3（2ターン）、敵防御-4を5ターン、");
}

TEST(SkillTest, EveryOccurrenceOfAPlaceholderIsReplaced) {
    SkillParameter record = SkillRecord(3);
    record.EffectToSelf = {Eff(EFFECTS::attackUp, 7, 1), Eff(EFFECTS::defenceUp, 8, 9)};
    record.InstructionEN = "{1}/{0}/{1} #{1}#{1}";
    const Skill skill(record, NO_MANIAC);
    EXPECT_EQ(skill.GetInstruction(LANGUAGE::en), "8/7/8 99");
}

TEST(SkillTest, OnlyOneDigitInItsBracketsIsAPlaceholder) {
    SkillParameter record = SkillRecord(3);
    record.EffectToSelf = {Eff(EFFECTS::attackUp, 3, 2)};
    record.EffectToOpponent = {Eff(EFFECTS::poison, 0, 4)};
    // Two digits, a letter or a missing bracket leave the text as it is. In ((0)) the inner part
    // becomes 0, and the resulting (0) is not replaced a second time.
    record.InstructionEN = "{x} (10) {00} #{0}{0} ((0)) #(0";
    const Skill skill(record, NO_MANIAC);
    EXPECT_EQ(skill.GetInstruction(LANGUAGE::en), "{x} (10) {00} 23 (0) #(0");
}

TEST(SkillTest, EffectStringIsEmptyForAnythingItCannotRead) {
    SkillParameter record = SkillRecord(3);
    record.EffectToSelf = {Eff(EFFECTS::attackUp, 3, 2)};
    const Skill skill(record, NO_MANIAC);
    EXPECT_EQ(skill.GetEffectString("0", false, false), "3");
    EXPECT_EQ(skill.GetEffectString("0", true, false), "2");
    // The flags select duration and opponent, in that order; the opponent list is empty here, so
    // there is no effect 0 to read.
    EXPECT_EQ(skill.GetEffectString("0", false, true), "");
    EXPECT_EQ(skill.GetEffectString("x", false, false), "");
    EXPECT_EQ(skill.GetEffectString("-1", false, false), "");
    EXPECT_EQ(Skill().GetEffectString("0", false, false), "");
}

TEST(SkillTest, StoredFormKeepsTheUsesLeft) {
    SkillData catalogue;
    // Each record's ID matches its position, as the lookup by the stored id 2 returns the third
    // record.
    catalogue.SkillParameterList = {SkillRecord(1), SkillRecord(1), SkillRecord(6)};
    catalogue.SkillParameterList[0].ID = 0;
    catalogue.SkillParameterList[1].ID = 1;
    Skill skill(catalogue.SkillParameterList[2], NO_MANIAC);
    skill.CountTimesOfUse();
    const auto json = skill.ToJson();
    EXPECT_EQ(json, (nlohmann::json{{"isValid", true}, {"id", 2}, {"remainTimesOfUse", 5}}));
    const Skill back = Skill::FromJson(json, catalogue);
    EXPECT_EQ(back.GetTimesOfUse(), 5);
    EXPECT_EQ(back.GetSkillParameter(), &catalogue.SkillParameterList[2]);
    // An empty skill also writes id 0, so isValid is what tells it apart from a real skill 0.
    EXPECT_EQ(Skill().ToJson(), (nlohmann::json{{"isValid", false}, {"id", 0}, {"remainTimesOfUse", 0}}));
}

}  // namespace
}  // namespace qb
