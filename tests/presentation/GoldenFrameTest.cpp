// Golden frames of the drawn battle in English and Japanese: a lethal preview, a paralysed player,
// both sides poisoned, the information window, a balloon and the defeat. Drawn headless (offscreen
// video, the software renderer, Noto Sans CJK), compared with a small tolerance; QB_UPDATE_GOLDEN=1
// rewrites them.
#include <gtest/gtest.h>

#include "battle/Enemy.h"
#include "player/Player.h"
#include "ScreenTestSupport.h"

namespace qb::presentation::test {
namespace {


// Each test runs once per language, since GetParam is the language code that SetUp hands to Start.
class GoldenFrameTest : public ScreenFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Start(11, GetParam(), "warrior", "normal", false);
        ASSERT_TRUE(WalkToBattle());
        Settle();
        // Effects the player already carries would appear in the pictures and take the first icon
        // places. They are cleared after the battle is reached, then OnChangeData and Settle bring
        // the drawn panels up to date before a test adds its own.
        ThePlayer().ClearSkillEffects();
        Battle().OnChangeData();
        Settle();
    }
    // The language is part of the name, so the two runs compare with separate pictures, for
    // example battle_lethal_en and battle_lethal_jp.
    std::string Name(const std::string& what) { return "battle_" + what + "_" + GetParam(); }
    Player& ThePlayer() { return Main().managers.GetPlayer(); }
    BattleManager& Battle() { return Main().managers.GetBattleManager(); }
    Enemy& TheEnemy() { return *Battle().GetEnemy(); }
};

TEST_P(GoldenFrameTest, LethalPreview) {
    // ChangeHP takes a difference, not a new value: at 30 HP, 1 - 30 = -29 leaves 1, so that the
    // previewed blow kills.
    TheEnemy().ChangeHP(1 - TheEnemy().GetHP(), Defs::DAMAGE_TYPE::gameEvent);
    Battle().OnChangeData();
    Settle();
    // Must stop the test when there is no preview, because the next line dereferences the
    // optional.
    ASSERT_TRUE(Screen()->Battle()->FightPreview().has_value());
    EXPECT_TRUE(Screen()->Battle()->FightPreview()->lethal);
    ExpectGolden(Name("lethal"));
}

TEST_P(GoldenFrameTest, ParalysedPlayer) {
    ThePlayer().AddSkillEffect(Effect(Defs::EFFECTS::paralyze, 0, 2));
    Battle().OnChangeData();
    Settle();
    ExpectGolden(Name("paralysed"));
}

TEST_P(GoldenFrameTest, BothSidesPoisoned) {
    ThePlayer().AddSkillEffect(Effect(Defs::EFFECTS::poison, 2, 3));
    TheEnemy().AddSkillEffect(Effect(Defs::EFFECTS::poison, 2, 3));
    Battle().OnChangeData();
    Settle();
    ExpectGolden(Name("poisoned"));
}

TEST_P(GoldenFrameTest, InformationWindow) {
    Screen()->Infos()->EnterInfo(TheEnemy().GetEnemyParameter());
    Settle();
    ExpectGolden(Name("info"));
}

TEST_P(GoldenFrameTest, Balloon) {
    ThePlayer().AddSkillEffect(Effect(Defs::EFFECTS::attackUp, 2, 3));
    Battle().OnChangeData();
    Settle();
    // SetUp cleared the earlier effects, so attackUp gets the first icon, number 0.
    ui::Node* icon = Screen()->Player()->Root().Find("BuffIcon0");
    ASSERT_NE(icon, nullptr);
    TapNode(*icon);
    ASSERT_TRUE(Screen()->Balloon()->IsShown());
    ExpectGolden(Name("balloon"));
}

TEST_P(GoldenFrameTest, Defeat) {
    ThePlayer().ChangeHP(1 - ThePlayer().GetHP(), Defs::DAMAGE_TYPE::gameEvent);
    // The enemy outlasts the player's blows.
    TheEnemy().ChangeHPMax(200);
    // The maximum is raised first to make room for these 200 points.
    TheEnemy().ChangeHP(200, Defs::DAMAGE_TYPE::heal);
    Battle().OnChangeData();
    // With the player at 1 HP a few taps should do. The limit of 20 and the break on a failed tap
    // keep the loop finite, and the assertion after it decides whether the defeat came.
    for (int32_t i = 0; i < 20 && !Main().gameOverResult.IsShown(); ++i) {
        if (!Tap("fight")) break;
    }
    Settle();
    ASSERT_TRUE(Main().gameOverResult.IsShown());
    ExpectGolden(Name("defeat"));
}

INSTANTIATE_TEST_SUITE_P(Languages, GoldenFrameTest, ::testing::Values("en", "jp"),
                         [](const ::testing::TestParamInfo<const char*>& language) { return std::string(language.param); });

}  // namespace
}  // namespace qb::presentation::test
