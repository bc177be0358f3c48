/*
 * Checks the job descriptions of the shipped table, looked up by job number and language. Numbers
 * 0 to 3 give warrior, rogue, priest and tourist, and the language is read again at each call, so
 * one object serves both languages.
 */
#include <gtest/gtest.h>

#include "ShippedTexts.h"
#include "rules/NotImplementedError.h"
#include "text/FixedLanguageSource.h"
#include "text/JobText.h"

namespace qb {
namespace {

using testing_texts::ShippedTexts;

class JobTextTest : public ::testing::Test {
protected:
    FixedLanguageSource language;
    JobText jobs{ShippedTexts().JobTextTable(), language};
};

TEST_F(JobTextTest, JapaneseDescriptionsAreThreeLines) {
    language.Set(Defs::LANGUAGE::jp);
    EXPECT_EQ(jobs.GetStr(0),
              "君は勇猛果敢な戦士だ。\n魔王を打ち倒し、名誉ある覇者となることを望んでいる。\n"
              "長所：歩くたびに体力が回復する。ステータスの伸びが良い。");
    EXPECT_EQ(jobs.GetStr(3), "君は間抜けな観光客だ。\n一体、この洞窟は何なんだ？\n好奇心に任せて危険なダンジョンに足を踏み入れてしまう……");
}

// Line breaks belong to each text and need not match the Japanese ones: warrior and priest have
// one, the tourist none, and the space before the warrior's break is kept.
TEST_F(JobTextTest, EnglishDescriptionsKeepTheirOwnLineBreaks) {
    language.Set(Defs::LANGUAGE::en);
    EXPECT_EQ(jobs.GetStr(0),
              "You are a brave and fearless warrior. He hopes to overthrow the demon king and become an honorable "
              "overlord. \nPros: Every time you walk, your HP is restored. Status growth is good.");
    EXPECT_EQ(jobs.GetStr(2),
              "You are a devout priest. We have to exorcise the demons in the name of God.\nStrengths: Your status "
              "increases every time you take a break. Strong against curses.");
    EXPECT_EQ(jobs.GetStr(3),
              "You're a dumb tourist. What the hell is this cave all about? Let your curiosity take its course and "
              "step into a dangerous dungeon....");
}

TEST_F(JobTextTest, SwitchingTheLanguageChangesTheNextDescription) {
    language.Set(Defs::LANGUAGE::en);
    EXPECT_EQ(jobs.GetStr(1).substr(0, 26), "You're a spineless bandit.");
    language.Set(Defs::LANGUAGE::jp);
    // substr counts bytes, not characters: the nine Japanese characters take three bytes each in
    // UTF-8, hence 27.
    EXPECT_EQ(jobs.GetStr(1).substr(0, 27), "君は姑息な盗賊だ。");
}

TEST_F(JobTextTest, AJobOutsideTheFourIsNotImplemented) {
    EXPECT_THROW(jobs.GetStr(-1), NotImplementedError);
    EXPECT_THROW(jobs.GetStr(4), NotImplementedError);
}

}  // namespace
}  // namespace qb
