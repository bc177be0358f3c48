#include "host/ui/AudioCrossFade.h"

#include <gtest/gtest.h>

namespace qb::ui {
namespace {

class FakeSource final : public IAudioSource {
public:
    void SetClip(const std::string& c) override { clip = c; }
    const std::string& Clip() const override { return clip; }
    void SetLoop(bool l) override { loop = l; }
    bool Loop() const override { return loop; }
    void SetVolume(float v) override { volume = v; }
    float Volume() const override { return volume; }
    void Play() override { playing = true; }
    void Stop() override { playing = false; }
    bool IsPlaying() const override { return playing; }

    std::string clip;
    bool loop = false, playing = false;
    float volume = 1.0f;
};

TEST(AudioCrossFadeTest, TheNewSourceRisesAsTheOldFallsFrameByFrameAndTheOldStops) {
    FakeSource oldMusic, newMusic;
    oldMusic.playing = true;
    oldMusic.volume = 0.8f;
    AudioCrossFade fade;
    fade.CrossFade(&oldMusic, newMusic, 0.5f, 4);
    EXPECT_TRUE(newMusic.playing);
    EXPECT_FLOAT_EQ(newMusic.volume, 0.0f);
    fade.StepFrame();
    // A quarter of the target 0.5 after one of four frames; the old source loses a quarter of its
    // own starting 0.8.
    EXPECT_FLOAT_EQ(newMusic.volume, 0.125f);
    EXPECT_FLOAT_EQ(oldMusic.volume, 0.6f);
    fade.StepFrame();
    fade.StepFrame();
    EXPECT_TRUE(fade.IsRunning());
    // The old source plays on until the last step and is stopped only once its volume has reached
    // zero.
    EXPECT_TRUE(oldMusic.playing);
    fade.StepFrame();
    EXPECT_FALSE(fade.IsRunning());
    EXPECT_FLOAT_EQ(newMusic.volume, 0.5f);
    EXPECT_FLOAT_EQ(oldMusic.volume, 0.0f);
    EXPECT_FALSE(oldMusic.playing);
}

// With one source in both roles, the falling half of the fade would pull down and then stop the
// music it is raising. It must be left out here.
TEST(AudioCrossFadeTest, FadingASourceIntoItselfOnlyRaisesIt) {
    FakeSource music;
    music.playing = true;
    AudioCrossFade fade;
    fade.CrossFade(&music, music, 1.0f, 2);
    fade.StepFrame();
    fade.StepFrame();
    EXPECT_TRUE(music.playing);
    EXPECT_FLOAT_EQ(music.volume, 1.0f);
}

}  // namespace
}  // namespace qb::ui
