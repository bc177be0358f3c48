/*
 * Checks the ending scene's manager together with the closing text that fades in over it. The
 * entry carries one-time flags into the scene, Start() takes them, and the text then holds or
 * releases the buttons through the manager. Leaving is checked through the fade requests recorded
 * by the scene loader.
 */
#include "flow/EndingManager.h"

#include <gtest/gtest.h>

#include "flow/FadeInNormalText.h"
#include "host/null/MemoryLog.h"
#include "host/null/NullSceneLoader.h"

namespace qb {
namespace {

class EndingManagerTest : public ::testing::Test {
protected:
    NullSceneLoader loader;
    MemoryLog log;
    SceneChanger scenes{loader, log};
    EndingEntry entry;
    // Built last, because it needs the scene changer and the entry above.
    EndingManager ending{{scenes, entry}};

    void Updates(FadeInNormalText& text, int32_t count) {
        for (int32_t i = 0; i < count; ++i) text.FixedUpdate();
    }
};

TEST_F(EndingManagerTest, TheClosingTextWaitsAHundredUpdatesThenFadesInAndReleasesTheButtons) {
    entry.ReserveTransitionNormal();
    ending.Start();
    FadeInNormalText text(ending, Defs::DIFFICULTY_TYPE::normal);
    text.Start();
    ASSERT_TRUE(ending.IsOperated());
    Updates(text, 100);
    EXPECT_EQ(text.Alfa(), 0.0f);
    // Update 101 is the first to add a step, so the opacity now equals one speed.
    Updates(text, 1);
    EXPECT_FLOAT_EQ(text.Alfa(), FadeInNormalText::speed);
    // 0.8 at 0.005 per update takes 160 updates; the last step stops exactly at the top.
    Updates(text, 158);
    // 159 steps have been made, giving about 0.795, so the buttons are still held.
    EXPECT_TRUE(ending.IsOperated());
    // Step 160 reaches the top; the extra update leaves room for rounding in the sum.
    Updates(text, 2);
    EXPECT_EQ(text.Alfa(), FadeInNormalText::maxAlfa);
    EXPECT_FALSE(ending.IsOperated());
    EXPECT_FALSE(ending.IsTransition());
    Updates(text, 50);
    EXPECT_EQ(text.Alfa(), FadeInNormalText::maxAlfa);
    EXPECT_TRUE(ending.OnPushReturn());
}

TEST_F(EndingManagerTest, TheEntryIsTakenOnceSoTheNextVisitStartsPlain) {
    entry.ReserveTransitionNormal();
    entry.ReserveFromStatsUI();
    ending.Start();
    EXPECT_TRUE(ending.IsTransition());
    EXPECT_TRUE(ending.IsFromStatsUI());
    // A second manager on the same entry sees only what the first Start() left there, which is
    // nothing.
    EndingManager next({scenes, entry});
    next.Start();
    EXPECT_FALSE(next.IsTransition());
    EXPECT_FALSE(next.IsFromStatsUI());
}

TEST_F(EndingManagerTest, BackFromTheStatisticsOfANormalRunTheTextShowsAtOnce) {
    entry.ReserveFromStatsUI();
    ending.Start();
    FadeInNormalText text(ending, Defs::DIFFICULTY_TYPE::normal);
    text.Start();
    EXPECT_EQ(text.Alfa(), FadeInNormalText::maxAlfa);
    // The text uses up this flag when it starts.
    EXPECT_FALSE(ending.IsFromStatsUI());
    EXPECT_FALSE(ending.IsOperated());
}

TEST_F(EndingManagerTest, AfterAHardRunTheTextNeverShowsEvenIfTheButtonsWereHeld) {
    ending.Start();
    FadeInNormalText text(ending, Defs::DIFFICULTY_TYPE::hard);
    text.Start();
    ending.StartTransitionNormal();
    Updates(text, 400);
    EXPECT_EQ(text.Alfa(), 0.0f);
    // The updates are still counted; only the opacity stays at zero.
    EXPECT_EQ(text.Count(), 400);
}

TEST_F(EndingManagerTest, ReturnAndStatisticsLeaveAtTheirRates) {
    ASSERT_TRUE(ending.OnPushReturn());
    EXPECT_FALSE(ending.OnPushStats());
    ASSERT_EQ(loader.FadeRequests().size(), 1u);
    EXPECT_EQ(loader.FadeRequests()[0].scene, "title");
    EXPECT_EQ(loader.FadeRequests()[0].rate, 1.0f);
    // The accepted return blocks a second departure until the scene change is finished.
    loader.Settle();
    EndingManager again({scenes, entry});
    ASSERT_TRUE(again.OnPushStats());
    EXPECT_EQ(loader.FadeRequests()[1].scene, "stat");
    EXPECT_EQ(loader.FadeRequests()[1].rate, 3.0f);
}

}  // namespace
}  // namespace qb
