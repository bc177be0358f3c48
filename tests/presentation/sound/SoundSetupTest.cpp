/*
 * Checks how the sound manager is placed in the application: AddSoundManager registers it as a
 * persistent object and hands it back, and from then on the application's own frames move its
 * fades. Audio is recorded rather than heard, so the tests read the channels' clips and volumes
 * afterwards.
 */
#include "presentation/sound/SoundSetup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "host/null/FixedSystemInfo.h"
#include "host/null/MemoryLog.h"
#include "host/null/MemoryPreferenceStore.h"
#include "presentation/sound/RecordingAudio.h"

namespace qb {
namespace {

using ::testing::HasSubstr;
using BGM = ISoundComponent::BGM;

struct SoundSetupTest : ::testing::Test {
    MemoryPreferenceStore preferences;
    FixedSystemInfo device;
    MemoryLog log;
    test::RecordingAudio audio;
    ui::Application app{log, audio};
};

TEST_F(SoundSetupTest, TheManagerLivesAcrossScenesUnderItsNameAndFadesOnTheApplicationsFrames) {
    SoundManager& sound = AddSoundManager(app, GameEnvironment(preferences, device),
                                          std::filesystem::path(QB_DATA_DIR) / "sounds", log);
    EXPECT_EQ(app.FindPersistent("SoundManager"), &sound);
    sound.PlayBGM(BGM::field);
    app.Frame(1.0 / 60.0);
    sound.PlayBGM(BGM::boss);
    // These 119 frames leave the fade one short of its 120; the Frame call after the two checks
    // completes it.
    for (int32_t frame = 1; frame < SoundManager::fadeTime; ++frame) app.Frame(1.0 / 60.0);
    EXPECT_TRUE(sound.IsFading());
    EXPECT_TRUE(app.IsAnimating());  // the frame loop keeps going while the music fades
    app.Frame(1.0 / 60.0);
    EXPECT_FALSE(sound.IsFading());
    EXPECT_FALSE(sound.audiosBGM(1).audioSource().IsPlaying());
    EXPECT_EQ(sound.audiosBGM(0).audioSource().Clip(), "boss");
    EXPECT_FLOAT_EQ(sound.audiosBGM(0).audioSource().Volume(), 0.5f);  // the option's default, 5
}

TEST_F(SoundSetupTest, AClipListThatCannotBeReadIsLoggedAndTheGamePlaysSilent) {
    // The call still returns a manager, with no clip names to use, so PlayBGM below has to cope
    // with an empty clip.
    SoundManager& sound = AddSoundManager(app, GameEnvironment(preferences, device), "/nonexistent", log);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], HasSubstr("/nonexistent/AudioClips.json: cannot be opened"));
    sound.PlayBGM(BGM::title);
    EXPECT_EQ(sound.audiosBGM(0).audioSource().Clip(), "");
}

}  // namespace
}  // namespace qb
