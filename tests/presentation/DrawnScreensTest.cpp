// The drawn screens the composition is given: what the rules tell the touch overlay, the tips window and
// the information window reaches the drawn parts at once and the headless screens inside alike, and
// the modal windows hold the player's actions while they open, the screen's own words follow the
// language at once, and the coming damage's flash wakes the screen only when it changes.
#include <gtest/gtest.h>

#include "host/ui/Animator.h"
#include "presentation/draw/Shapes.h"
#include "presentation/hands/HandsUI.h"
#include "presentation/main/AutoPlayer.h"
#include "presentation/panels/CombatantDisplay.h"
#include "presentation/shared/Windows.h"
#include "ScreenTestSupport.h"

namespace qb::presentation::test {
namespace {

class DrawnScreensTest : public ScreenFixture {
protected:
    void SetUp() override { Start(11, "en", "warrior", "normal", false); }
    IMainSceneScreens& Composed() { return Main().managers.GetScreens(); }
    IPreferenceStore& Preferences() { return session->Preferences(); }
};

TEST_F(DrawnScreensTest, TheCompositionIsGivenTheDrawnScreensOverTheHeadlessOnes) {
    auto* drawn = dynamic_cast<DrawnMainSceneScreens*>(&Composed());
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(&drawn->Recorded(), &Main().screens);
    EXPECT_TRUE(drawn->IsShown());
}

TEST_F(DrawnScreensTest, AMainSceneMadeAnewIsShownOnTheDrawnPartsAndWhatItToldBeforeIsBroughtOn) {
    // A fresh run: its main scene and its drawn screens are made before the main screen sees them,
    // and its tip is told before any part shows it.
    session->Set("enableTips", 1);
    Preferences().SetInt("TIPSbasic_choise", 0);
    ASSERT_TRUE(session->Handle({{"cmd", "new"}, {"job", "rogue"}, {"difficulty", "hard"}}).value("ok", false));
    auto* fresh = dynamic_cast<DrawnMainSceneScreens*>(&Composed());
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsShown());
    ASSERT_TRUE(Main().screens.Tips().IsOpen());
    Frames(2);
    EXPECT_TRUE(fresh->IsShown());
    EXPECT_TRUE(Screen()->Tips()->IsShown());
    EXPECT_EQ(Screen()->Tips()->Text().text, Main().screens.Tips().Current());
    EXPECT_NE(Screen()->Tips()->Text().text, "");
    EXPECT_EQ(app.Boundary().AbandonedCount(), 0);
}

TEST_F(DrawnScreensTest, TheRulesOverlayShowsItsGuideAtOnceAndATouchOnItIsTheCancelAction) {
    int32_t touched = 0;
    Composed().TouchScreen().Activate(
        [&] {
            ++touched;
            Composed().TouchScreen().Deactivate();
        },
        "Choose an item to discard");
    // No frame has passed: the overlay was told, not found out.
    TouchScreenUI& overlay = Screen()->Hands()->Touch();
    EXPECT_TRUE(overlay.IsShown());
    EXPECT_EQ(overlay.Guide().text, "Choose an item to discard");
    EXPECT_EQ(overlay.Hint().text, "Tap here to stop");
    EXPECT_EQ(overlay.Layer().actionId, "cancel");
    EXPECT_TRUE(Main().screens.Touch().IsActive());
    EXPECT_EQ(Screen()->FindButton("cancel"), &overlay.Layer());

    ASSERT_TRUE(Tap("cancel"));
    EXPECT_EQ(touched, 1);
    EXPECT_FALSE(overlay.IsShown());
    EXPECT_FALSE(Main().screens.Touch().IsActive());
    EXPECT_EQ(Screen()->FindButton("cancel"), nullptr);
    // Its guide has faded out after it.
    ui::Node* guide = Screen()->Root().Find("TouchGuidePanel");
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->visible);
}

TEST_F(DrawnScreensTest, TheTipsAndTheInformationWindowOpenWhenTheRulesAskAndTheRecordKeepsThem) {
    ASSERT_NE(Composed().TipsWindow(), nullptr);
    Composed().TipsWindow()->Activate("Choose left or right.");
    EXPECT_TRUE(Screen()->Tips()->IsShown());
    EXPECT_EQ(Screen()->Tips()->Text().text, "Choose left or right.");
    ASSERT_FALSE(Main().screens.Tips().Shown().empty());
    EXPECT_EQ(Main().screens.Tips().Shown().back(), "Choose left or right.");
    Composed().TipsWindow()->Deactivate();
    EXPECT_FALSE(Screen()->Tips()->IsShown());
    EXPECT_FALSE(Main().screens.Tips().IsOpen());

    const EnemyParameter& slime = Data().Catalogues().GetEnemyData().At(0);
    Composed().InfoPanel().EnterInfo(slime);
    EXPECT_TRUE(Screen()->Infos()->IsOpen());
    ASSERT_EQ(Main().screens.Info().Shown().size(), 1u);
    EXPECT_EQ(Main().screens.Info().Shown().front(), &slime);
}

TEST_F(DrawnScreensTest, AModalWindowHoldsTheFightButtonWhileItOpens) {
    session->Set("enableBattleAnimeAccel", 1);
    ASSERT_TRUE(WalkToBattle());
    Settle();
    // The modal windows open at the battle's speed.
    EXPECT_EQ(Screen()->Battle()->Speed(), 3.0f);
    EXPECT_EQ(Screen()->Balloon()->Window().Root().Animation().Speed(), 3.0f);
    ASSERT_TRUE(Screen()->FindButton("fight")->enabled);
    GameManager& game = Main().managers.GetGameManager();
    ASSERT_FALSE(game.IsAnimating());
    Screen()->ExplainEffect({Defs::EFFECTS::poison, 2, 3});
    EXPECT_TRUE(game.IsAnimating());
    Frames(1);
    EXPECT_FALSE(Screen()->FindButton("fight")->enabled);
    Settle();
    EXPECT_FALSE(game.IsAnimating());
    EXPECT_EQ(game.GetModalAnimeNum(), 0);
    Screen()->Balloon()->SetShow(false);
    Settle();
    EXPECT_TRUE(Screen()->FindButton("fight")->enabled);
}

TEST_F(DrawnScreensTest, SwitchingTheLanguageChangesTheScreensOwnWordsAtOnce) {
    ASSERT_TRUE(WalkToBattle());
    session->Set("enableSimpleRegistUI", 0);
    Screen()->Infos()->EnterInfo(Main().managers.GetBattleManager().GetEnemy()->GetEnemyParameter());
    Frames(2);
    ui::Label& close = Screen()->Info()->Exit().Text();
    ui::Label& hint = Screen()->Hands()->Touch().Hint();
    auto* caption = Screen()->Player()->Root().FindAs<ui::Label>("Caption");
    auto* icon = Screen()->Player()->Root().FindAs<ui::Image>("Icon");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(icon, nullptr);
    struct Words {
        std::string close;
        bool closeShrinks;
        std::string hint;
        bool captionShown;
        bool iconShown;
    };
    const auto read = [&] { return Words{close.text, close.style.shrinkToFit, hint.text, caption->visible, icon->visible}; };
    const Words english = read();
    EXPECT_EQ(english.close, "Close");
    EXPECT_TRUE(english.closeShrinks);
    EXPECT_EQ(english.hint, "Tap here to stop");
    EXPECT_FALSE(english.captionShown);
    EXPECT_TRUE(english.iconShown);

    session->Set("language", "jp");
    Frames(1);
    const Words japanese = read();
    EXPECT_EQ(japanese.close, "閉じる");
    EXPECT_FALSE(japanese.closeShrinks);
    EXPECT_EQ(japanese.hint, "画面をタップでやめる");
    EXPECT_TRUE(japanese.captionShown);
    EXPECT_FALSE(japanese.iconShown);
    EXPECT_EQ(caption->text, "炎");

    session->Set("language", "en");
    Frames(1);
    EXPECT_EQ(read().close, "Close");
    EXPECT_EQ(read().hint, "Tap here to stop");
}

TEST_F(DrawnScreensTest, TheComingDamageFlashWakesTheScreenOnlyWhenItsShadeChanges) {
    ASSERT_TRUE(WalkToBattle());
    Settle();
    Screen()->Player()->SetHPDecrease(3);
    Frames(2);
    ASSERT_TRUE(Screen()->Player()->IsFlashing());
    auto* gauge = Screen()->Player()->Root().FindAs<Gauge>("HPGauge");
    ASSERT_NE(gauge, nullptr);
    // The host's loop: a frame only while something animates or when a timed sequence is due.
    constexpr double TICK = 1.0 / 240.0;
    constexpr double SECONDS = 5.0;
    double now = 0.0;
    double lastFrame = 0.0;
    int32_t drawn = 0;
    int32_t unchanged = 0;
    ui::Color shown = gauge->underlayColor;
    while (now < SECONDS) {
        now += TICK;
        const std::optional<double> timeout = app.NextTimeout();
        if (!app.IsAnimating() && !(timeout && *timeout <= now - lastFrame + 1e-9)) continue;
        app.Frame(now - lastFrame);
        lastFrame = now;
        ++drawn;
        if (gauge->underlayColor == shown) ++unchanged;
        shown = gauge->underlayColor;
    }
    // Six shades each way, twice a period of 2π/5 s: about 9.5 changes a second, each drawn once.
    const double changes = SECONDS / (2.0 * 3.14159265358979 / 5.0) * 2 * GaugeFlash::SHADES;
    EXPECT_GE(drawn, static_cast<int32_t>(changes) - 2);
    EXPECT_LE(drawn, static_cast<int32_t>(changes) + 2);
    EXPECT_LE(unchanged, 1);
    // Once nothing is coming, the flash stops and so do the frames.
    Screen()->Player()->SetHPDecrease(0);
    Frames(2);
    EXPECT_FALSE(Screen()->Player()->IsFlashing());
    Frames(30);
    EXPECT_FALSE(app.IsAnimating());
    EXPECT_FALSE(app.NextTimeout().has_value());
}

TEST_F(DrawnScreensTest, TheAutoplayerPutsAwayTheInformationTheRulesOpenedByTheButtonTheScreenNames) {
    Composed().InfoPanel().EnterInfo(Data().Catalogues().GetEnemyData().At(0));
    Settle();
    ASSERT_TRUE(Screen()->Infos()->IsOpen());
    ASSERT_EQ(Screen()->CloseButtonOfCoveringWindow(), &Screen()->Info()->Exit());
    AutoPlayer::Options options;
    options.policy = "greedy";
    options.maxActions = 1;
    AutoPlayer player(app, *Screen(), options);
    for (int32_t frame = 0; frame < 2000 && !player.IsFinished(); ++frame) {
        Frames(1);
        player.Update(static_cast<float>(FRAME));
    }
    EXPECT_EQ(player.Error(), "");
    EXPECT_EQ(player.Actions(), 1);
    EXPECT_FALSE(Screen()->Infos()->IsOpen());
    EXPECT_EQ(Screen()->CloseButtonOfCoveringWindow(), nullptr);
}

struct CountingModal final : IModalAnimeCounter {
    void AddModalAnime() override { ++added; }
    void RemoveModalAnime() override { ++removed; }
    bool IsAnimating() const override { return added > removed; }
    int32_t added = 0;
    int32_t removed = 0;
};

TEST(ModalAnimeTest, ACountMadeOnAMachineThatHasGoneIsNeverTakenOffTheNextOne) {
    CountingModal gone;
    CountingModal next;
    IModalAnimeCounter* current = &gone;
    {
        ModalAnime anime([&] { return current; });
        anime.OnActive();
        anime.OnActive();  // once per start
        EXPECT_EQ(gone.added, 1);
        current = &next;  // the run was left while the element animated
        anime.OnEndAnime();
        EXPECT_FALSE(anime.IsRunning());
        anime.OnActive();
    }  // destroyed while running: its count is taken off the machine it was made on
    EXPECT_EQ(gone.removed, 0);
    EXPECT_EQ(next.added, 1);
    EXPECT_EQ(next.removed, 1);
    current = nullptr;
    ModalAnime idle([&] { return current; });
    idle.OnActive();  // no run: nothing is counted
    EXPECT_FALSE(idle.IsRunning());
}

}  // namespace
}  // namespace qb::presentation::test
