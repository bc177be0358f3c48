// The drawn main scene's nodes with the rules' numbers: the smoothed HP label, the icon row's order,
// the simple resistance setting, the information window's rows, a paralysed player's panel and the
// language switch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/Enemy.h"
#include "player/Player.h"
#include "presentation/Theme.h"
#include "presentation/shared/SpriteManager.h"
#include "ScreenTestSupport.h"

namespace qb::presentation::test {
namespace {

// Every test begins in a run that Start has already opened. The accessors look their object up
// again at each call instead of keeping pointers.
class ScreenNodeTest : public ScreenFixture {
protected:
    // Seed 11 with Start's defaults: English, warrior, normal, tips on. The information window
    // test relies on the normal difficulty chosen here.
    void SetUp() override { Start(11); }

    // Dereferences the found button directly, so call it only where the fight action exists, which
    // here means after WalkToBattle has succeeded.
    ui::Label& FightLabel() { return Screen()->FindButton("fight")->Text(); }
    Player& ThePlayer() { return Main().managers.GetPlayer(); }
    BattleManager& TheBattle() { return Main().managers.GetBattleManager(); }
    // Returns the part of the HP label before its first '<', so any markup after the number is
    // dropped. Without a '<' the whole text comes back, and a missing label gives an empty string,
    // which fails the comparison instead of crashing.
    std::string HPNumber() {
        auto* label = Screen()->Player()->Root().FindAs<ui::Label>("HPText");
        const std::string t = label ? label->text : std::string();
        return t.substr(0, t.find('<'));
    }
};

// The expected numbers fit a gap that shrinks by a quarter each tick and is shown without its
// fraction: 10 + 20 × 0.75 = 25, then 21.25 shows 21 and 18.44 shows 18. The eighth tick is still
// just above 12, which is why 12 appears twice, and the eleventh is about 10.84, shown as 10.
TEST_F(ScreenNodeTest, PlayerHPFromThirtyToTenShowsTheSmoothedNumbers) {
    Player& player = ThePlayer();
    // Both calls take a difference, not a target, so 30 minus the present value lands on 30
    // whatever the warrior starts with.
    player.ChangeHPMax(30 - player.GetHPMax());
    player.ChangeHP(30 - player.GetHP(), Defs::DAMAGE_TYPE::heal);
    ASSERT_EQ(player.GetHP(), 30);
    // Puts the display at 30 before the damage; the expected 25 on the first tick only comes out
    // if smoothing starts there.
    Screen()->Player()->InitHP(player);
    player.ChangeHP(-20, Defs::DAMAGE_TYPE::gameEvent);
    std::vector<std::string> shown;
    for (int32_t tick = 0; tick < 11; ++tick) {
        Screen()->FixedUpdate();
        shown.push_back(HPNumber());
    }
    EXPECT_THAT(shown, ::testing::ElementsAre("25", "21", "18", "16", "14", "13", "12", "12", "11", "11", "10"));
}

// The row must be updated in place rather than rebuilt in some other order.
TEST_F(ScreenNodeTest, EffectIconsKeepTheirPlacesAndNewOnesJoinAtTheEnd) {
    ASSERT_TRUE(WalkToBattle());
    Player& player = ThePlayer();
    // Starts from no effects, so the row holds just the two added below.
    player.ClearSkillEffects();
    player.AddSkillEffect(Effect(Defs::EFFECTS::poison, 2, 3));
    player.AddSkillEffect(Effect(Defs::EFFECTS::attackUp, 2, 2));
    // The effects are changed directly on the player, so the battle is told by hand; the row is
    // read straight afterwards with no frame in between.
    TheBattle().OnChangeData();
    ui::Node* row = Screen()->Player()->Root().Find("PlayerBuffIcons");
    ASSERT_NE(row, nullptr);
    // Skips children already marked destroyed, since they can still be in the list until they are
    // cleared away. The cast relies on each remaining child of this row being an ActionButton.
    const auto sprites = [&] {
        std::vector<std::string> names;
        for (const auto& child : row->Children())
            if (!child->IsDestroyed()) names.push_back(static_cast<ActionButton&>(*child).Icon().sprite);
        return names;
    };
    EXPECT_THAT(sprites(), ::testing::ElementsAre(SpriteManager::GetSprite(Defs::EFFECTS::poison),
                                                  SpriteManager::GetSprite(Defs::EFFECTS::attackUp)));
    // Poison goes and silence comes: attack-up keeps its place at the front, silence joins at the end.
    std::erase_if(player.GetEffects(), [](const Effect& e) { return e.effecttype == Defs::EFFECTS::poison; });
    // The removal and the addition reach the row in one OnChangeData, so it has to drop one icon
    // and append another in the same update.
    player.AddSkillEffect(Effect(Defs::EFFECTS::silence, 0, 2));
    TheBattle().OnChangeData();
    EXPECT_THAT(sprites(), ::testing::ElementsAre(SpriteManager::GetSprite(Defs::EFFECTS::attackUp),
                                                  SpriteManager::GetSprite(Defs::EFFECTS::silence)));
}

// The setting is tried both ways on one player, so the change from 0 to 8 shown rows comes from
// the setting alone.
TEST_F(ScreenNodeTest, TheSimpleResistanceSettingHidesEveryRowOfAPlayerWithoutResistances) {
    Player& player = ThePlayer();
    // Checks the precondition on fire only; the count of 0 below covers the other rows.
    ASSERT_EQ(player.GetElementRegistValue({Defs::ELEMENTS::FIRE}), 0);
    session->Set("enableSimpleRegistUI", 1);
    // The panel picks the setting up on its fixed update, so one is run after each change.
    Screen()->FixedUpdate();
    EXPECT_EQ(Screen()->Player()->Regist().ShownCount(), 0);
    for (int32_t i = 0; i < 8; ++i) {
        // The cells must still be found while hidden: the setting turns their visibility off and
        // does not remove them.
        ui::Node* cell = Screen()->Player()->Root().Find("Regist" + std::to_string(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->visible) << i;
    }
    session->Set("enableSimpleRegistUI", 0);
    Screen()->FixedUpdate();
    EXPECT_EQ(Screen()->Player()->Regist().ShownCount(), 8);
}

// The label is checked before the paralysis as well, so the change to "Wait" in light red is known
// to come from the effect.
TEST_F(ScreenNodeTest, AParalysedPlayerSeesACrossForATKAndWaitOnTheFightButton) {
    ASSERT_TRUE(WalkToBattle());
    Screen()->FixedUpdate();
    EXPECT_EQ(FightLabel().text, "Attack");
    EXPECT_EQ(FightLabel().color, ui::Color::White());
    ThePlayer().AddSkillEffect(Effect(Defs::EFFECTS::paralyze, 0, 2));
    TheBattle().OnChangeData();
    Screen()->FixedUpdate();
    EXPECT_EQ(Screen()->Player()->AtkText().text, "×");
    EXPECT_EQ(FightLabel().text, "Wait");
    EXPECT_EQ(FightLabel().color, theme::LIGHT_RED);
    // Only a fixed update follows, without another OnChangeData: the label has to follow the
    // language by itself and keep the paralysed wording.
    session->Set("language", "jp");
    Screen()->FixedUpdate();
    EXPECT_EQ(FightLabel().text, "待機");
}

TEST_F(ScreenNodeTest, TheInformationWindowNeverListsGetSeriousNorPenetrationOnNormal) {
    const EnemyData& enemies = Data().Catalogues().GetEnemyData();
    const AttackParameter& serious = Data().Catalogues().GetAttackData().At(Defs::ATTACKS::GetSerious);
    // Taken before the first window opens, so it covers the looks at all the enemies together.
    const std::string before = session->Digest();
    for (const EnemyParameter& enemy : enemies.EnemyParameterList) {
        // Entering builds the sample enemy whose attacks are compared with the rows below.
        Screen()->Infos()->EnterInfo(enemy);
        ASSERT_NE(Screen()->Info()->Sample(), nullptr);
        // Every enemy carries the turn-limit attack in its last slot; the window leaves it out.
        EXPECT_EQ(Screen()->Info()->Sample()->GetEnemyAttackData().back().GetAttack().ID, serious.ID);
        // One row for each attack except the last: a sample with four attacks must show three
        // rows.
        EXPECT_EQ(Screen()->Info()->RowTexts().size(), Screen()->Info()->Sample()->GetEnemyAttackData().size() - 1) << enemy.NameEN;
        for (const std::string& row : Screen()->Info()->RowTexts()) {
            EXPECT_THAT(row, ::testing::Not(::testing::HasSubstr(serious.NameEN))) << enemy.NameEN;
            EXPECT_THAT(row, ::testing::Not(::testing::HasSubstr("Penetration"))) << enemy.NameEN;
        }
        // Closes the window before the next enemy, so each one is entered from the closed state.
        Screen()->Infos()->LeaveInfo();
    }
    // Looking draws on the cosmetic source only: the run is the same as before.
    EXPECT_EQ(session->Digest(), before);
}

TEST_F(ScreenNodeTest, SwitchingTheLanguageChangesTheTextsOnScreenAtOnce) {
    ASSERT_TRUE(WalkToBattle());
    Frames(2);
    // The same label pointer is read before and after the switch, so the test also requires the
    // text to change in place and the node to survive.
    auto* name = Screen()->EnemyPanel()->Root().FindAs<ui::Label>("Name");
    ASSERT_NE(name, nullptr);
    // A copy, because the label's own text is about to change.
    const std::string english = name->text;
    session->Set("language", "jp");
    Frames(2);
    // Makes sure the two names really differ; without it, the comparison with the Japanese name
    // could pass on an unchanged label.
    EXPECT_NE(name->text, english);
    EXPECT_EQ(FightLabel().text, "攻撃");
    EXPECT_EQ(name->text, TheBattle().GetEnemy()->GetName(Defs::LANGUAGE::jp));
}

// Settle stops after 600 frames even if something is still moving, so an endless animation reaches
// the expectations and fails there.
TEST_F(ScreenNodeTest, NothingAnimatesWhileTheScreenWaitsForThePlayer) {
    ASSERT_TRUE(WalkToBattle());
    Settle();
    // Two more seconds at 60 frames a second, to catch anything that starts again by itself while
    // no input comes.
    Frames(120);
    EXPECT_FALSE(Screen()->IsBusy());
    EXPECT_FALSE(Screen()->IsAnimating());
}

}  // namespace
}  // namespace qb::presentation::test
