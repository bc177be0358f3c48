/*
 * Checks how scenes are loaded in steps over several frames and swapped in between frames. A load
 * makes its scene, runs one step a frame, waits at 90 percent if activation is held, and then
 * replaces the current scene. Loads queue up behind one another, and one that throws is dropped
 * without touching the scene on screen. The factories in the fixture share the journal and the
 * failure setting with the tests.
 */
#include "host/ui/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/ui/UiTestSupport.h"

namespace qb::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

class SceneManagerTest : public ::testing::Test, protected test::AppFixture {
protected:
    test::ScriptedScene* lastMade = nullptr;
    // The step at which a scene throws. The factory copies it into the scene it makes, so it must
    // be set before the load runs; -1 matches no step.
    int32_t failAt = -1;

    void SetUp() override {
        for (const auto& [name, steps] : {std::pair<std::string, int32_t>{"one", 1}, {"four", 4}}) {
            app.Scenes().Register(name, [this, name, steps](Application& a) {
                auto scene = std::make_unique<test::ScriptedScene>(name, a, steps, journal);
                scene->failAtStep = failAt;
                lastMade = scene.get();
                return scene;
            });
        }
    }
};

TEST_F(SceneManagerTest, AHeldLoadStopsAtNinetyPercentUntilAllowedThenActivatesBetweenFrames) {
    auto op = app.Scenes().LoadSceneAsync("four");
    op->allowSceneActivation = false;
    std::vector<float> progress{op->Progress()};
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        progress.push_back(op->Progress());
    }
    // Loading fills only the first 0.9 of the progress: each of four steps adds 0.9 / 4 = 0.225.
    // The rest comes with the activation, so a held load stays at 0.9.
    EXPECT_THAT(progress, ElementsAre(0.0f, FloatEq(0.225f), FloatEq(0.45f), FloatEq(0.675f), 0.9f, 0.9f, 0.9f));
    EXPECT_TRUE(op->IsReady());
    EXPECT_GT(op->Progress(), 0.89f);
    EXPECT_EQ(app.CurrentScene(), nullptr);
    op->allowSceneActivation = true;
    EXPECT_EQ(app.CurrentScene(), nullptr);  // not inside the frame that allowed it
    Frames(1);
    ASSERT_NE(app.CurrentScene(), nullptr);
    EXPECT_EQ(app.CurrentScene()->Name(), "four");
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_THAT(journal, ElementsAre("made four", "step four 0", "step four 1", "step four 2", "step four 3", "start four"));
}

TEST_F(SceneManagerTest, TheOldSceneGoesBeforeTheNewOneStarts) {
    app.Scenes().LoadScene("one");
    Frames(2);
    journal.clear();
    app.Scenes().LoadScene("four");
    // Four frames for the steps and a fifth for the swap.
    Frames(5);
    EXPECT_THAT(journal, ElementsAre("made four", "step four 0", "step four 1", "step four 2", "step four 3",
                                     "gone one", "start four"));
}

TEST_F(SceneManagerTest, ABrokenLoadIsAbandonedAndTheCurrentSceneStays) {
    app.Scenes().LoadScene("one");
    Frames(2);
    // Set after "one" has loaded, so only "four" is made to fail.
    failAt = 2;
    auto op = app.Scenes().LoadScene("four");
    Frames(6);
    EXPECT_TRUE(op->Failed());
    // A failed load never counts as done, so code waiting on IsDone alone would wait forever; it
    // has to look at Failed too.
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(app.CurrentScene()->Name(), "one");
    EXPECT_THAT(log.Errors(), ElementsAre("Abandoned loading of scene \"four\": broken step"));
    EXPECT_FALSE(app.Scenes().IsLoading());
}

TEST_F(SceneManagerTest, AnUnknownSceneIsAnError) {
    // The name is checked at the call itself, so the caller gets the exception instead of a logged
    // error in a later frame.
    EXPECT_THROW(app.Scenes().LoadSceneAsync("nowhere"), std::invalid_argument);
}

TEST_F(SceneManagerTest, LoadsRunOneAfterAnother) {
    auto first = app.Scenes().LoadSceneAsync("four");
    first->allowSceneActivation = false;
    auto second = app.Scenes().LoadScene("one");
    Frames(10);
    EXPECT_FLOAT_EQ(second->Progress(), 0.0f);  // waits behind the held one
    first->allowSceneActivation = true;
    // Enough to activate the first scene, run the single step of the second and activate that one.
    Frames(3);
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(app.CurrentScene()->Name(), "one");
}

}  // namespace
}  // namespace qb::ui
