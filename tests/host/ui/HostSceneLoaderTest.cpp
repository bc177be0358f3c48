/*
 * Drives the scene loader through a whole application, frame by frame, and checks held loads,
 * fades and refused arguments. Two scripted scenes are registered before each test. A held load
 * runs up to the ready threshold and stops there, and the current scene changes only once a fade
 * has been given that load.
 */
#include "host/ui/HostSceneLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/ui/SceneFader.h"
#include "host/ui/UiTestSupport.h"

namespace qb::ui {
namespace {

class HostSceneLoaderTest : public ::testing::Test, protected test::AppFixture {
protected:
    ISceneLoader& loader = app.SceneLoader();

    void SetUp() override {
        for (const char* name : {"title", "main scene"}) {
            // The lambda keeps the bare pointer to the name, which stays valid because string
            // literals live as long as the program.
            app.Scenes().Register(name, [this, name](Application& a) { return std::make_unique<test::ScriptedScene>(name, a, 3, journal); });
        }
    }
};

TEST_F(HostSceneLoaderTest, AHeldLoadIsReadyPastTheThresholdAndFadesIn) {
    loader.LoadSceneImmediate("title");
    Frames(4);
    EXPECT_EQ(loader.CurrentSceneName(), "title");

    const auto load = loader.LoadSceneHeld("main scene");
    Frames(10);
    EXPECT_GT(load->Progress(), ISceneLoader::READY_PROGRESS);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(loader.CurrentSceneName(), "title");

    ASSERT_TRUE(loader.FadeToLoaded(load, 3.0f, FadeColor::Black()));
    EXPECT_TRUE(loader.IsFading());
    // Only one fade runs at a time: a second request during the first is refused with false, not
    // queued or thrown.
    EXPECT_FALSE(loader.FadeWithCallback([] {}, 3.0f, FadeColor::Black()));
    Frames(60);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(loader.IsFading());
    EXPECT_EQ(loader.CurrentSceneName(), "main scene");
}

TEST_F(HostSceneLoaderTest, TheCoverTakesTheColourAskedFor) {
    ASSERT_TRUE(loader.FadeWithCallback([] {}, 2.0f, FadeColor{1.0f, 0.5f, 0.0f}));
    Frames(10);
    const auto* cover = app.Overlay().FindChild("SceneFadeCover");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->color.r, 255);
    // 0.5 * 255 = 127.5, which has to round up to 128 and not be cut to 127.
    EXPECT_EQ(cover->color.g, 128);
    EXPECT_EQ(cover->color.b, 0);
}

TEST_F(HostSceneLoaderTest, UnknownScenesAndForeignLoadsAreErrors) {
    EXPECT_THROW(loader.LoadSceneHeld("nowhere"), std::invalid_argument);
    // A load that this loader did not hand out. It claims to be unfinished and not failed, and is
    // still refused.
    struct Foreign final : ISceneLoad {
        std::string name = "x";
        const std::string& SceneName() const override { return name; }
        float Progress() const override { return 0.9f; }
        bool Failed() const override { return false; }
        bool IsDone() const override { return false; }
    };
    EXPECT_THROW(loader.FadeToLoaded(std::make_shared<Foreign>(), 3.0f, FadeColor::Black()), std::invalid_argument);
}

}  // namespace
}  // namespace qb::ui
