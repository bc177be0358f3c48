#include "host/sdl/SdlAudio.h"

#include <thread>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "host/null/MemoryLog.h"

namespace qb {
namespace {

const std::string SOUNDS = std::string(QB_DATA_DIR) + "/sounds";

// Waits until the device has mixed `seconds` more of sound: the test follows the sound's own clock,
// not the machine's, so a slow or busy machine changes nothing of what it sees.
void WaitForSound(const SdlAudio& audio, double seconds) {
    const double until = audio.PlayedSeconds() + seconds;
    // A device that stops mixing fails the test rather than hanging it.
    for (int64_t spins = 0; audio.PlayedSeconds() < until; ++spins) {
        ASSERT_LT(spins, int64_t{1} << 32) << "the sound device stopped mixing";
        std::this_thread::yield();
    }
}

TEST(SdlAudioTest, SourcesPlayAClipOnceOrLoopingAtAVolume) {
    MemoryLog log;
    SdlAudio audio(log, SOUNDS);
    if (audio.IsMuted()) GTEST_SKIP() << "no sound driver here (the tests run with SDL_AUDIODRIVER=dummy)";
    ASSERT_TRUE(audio.HasClip("sample_click"));
    auto once = audio.CreateSource();
    auto loop = audio.CreateSource();
    once->SetClip("sample_click");
    once->SetVolume(0.5f);
    once->Play();
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_FLOAT_EQ(once->Volume(), 0.5f);
    loop->SetClip("sample_chime");
    loop->SetLoop(true);
    loop->Play();
    EXPECT_TRUE(loop->IsPlaying());
    WaitForSound(audio, 0.3);  // longer than the click (0.07 s), shorter than the chime (0.6 s)
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(loop->IsPlaying());
    WaitForSound(audio, 0.5);  // past the chime's end: the loop goes on
    EXPECT_TRUE(loop->IsPlaying());
    loop->Stop();
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
}

TEST(SdlAudioTest, MusicAskedForBeforeTheDeviceOpensStartsWhenItDoesAndAnEffectDoesNot) {
    MemoryLog log;
    SdlAudio audio(log, SOUNDS, false);
    auto music = audio.CreateSource();
    auto effect = audio.CreateSource();
    music->SetClip("sample_chime");
    music->SetLoop(true);
    music->Play();
    effect->SetClip("sample_click");
    effect->Play();
    EXPECT_FALSE(music->IsPlaying());
    if (!audio.OpenDevice()) GTEST_SKIP() << "no sound driver here";
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(effect->IsPlaying());
}

TEST(SdlAudioTest, AnUnknownClipPlaysNothingAndIsReportedOnce) {
    MemoryLog log;
    SdlAudio audio(log, SOUNDS);
    auto source = audio.CreateSource();
    source->SetClip("no_such_clip");
    source->Play();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    if (!audio.IsMuted()) {
        EXPECT_EQ(log.Warnings().size(), 1u);
    }
    EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
}

TEST(SdlAudioTest, WithoutASoundDeviceTheGameRunsMutedWithoutErrors) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        MemoryLog log;
        SdlAudio audio(log, SOUNDS);
        EXPECT_TRUE(audio.IsMuted());
        auto source = audio.CreateSource();
        source->SetClip("sample_click");
        source->SetLoop(true);
        source->SetVolume(0.3f);
        source->Play();
        EXPECT_FALSE(source->IsPlaying());
        source->Stop();
        EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
        EXPECT_THAT(log.Warnings(), ::testing::IsEmpty());
    }
    if (before) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
}  // namespace qb
