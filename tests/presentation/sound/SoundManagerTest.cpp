/*
 * Drives the sound manager over a recording audio layer and checks which clips start, on which
 * source and at what volume. A started clip reaches one of the sources, which records it as an
 * event; the fixture's frame step then moves the recorder's clock and the manager's fades
 * together. A music source's volume is the option times a tenth times the fade factor, so with
 * both options at 10, as the fixture sets them, the recorded volume is the fade itself.
 */
#include "presentation/sound/SoundManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/null/FixedSystemInfo.h"
#include "host/null/MemoryLog.h"
#include "host/null/MemoryPreferenceStore.h"
#include "presentation/sound/RecordingAudio.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using SE = ISoundEffectComponent::SE;
using BGM = ISoundComponent::BGM;
using Motion = Defs::BATTLE_MOTION;
using Fade = AudioVolumeChannel::VolumeChannel;

ClipContainer Clips() {
    return ClipContainer({"", "attack_sword", "select", "long_push", "purchase", "heal", "buff", "debuff", "fire",
                          "ice", "thunder", "stage_change", "footsteps", "blow", "dodge", "poison", "defeat", "fanfare"},
                         {"", "field", "boss", "title", "lose", "win"});
}

// The manager over recording sound. Sources 0 to 3 are the effect channels, 4 and 5 the music ones.
class SoundManagerTest : public ::testing::Test {
protected:
    // The manager is built before this body runs and has already taken the options as they stood,
    // so the new values reach its sources through the two Update calls.
    SoundManagerTest() {
        SetVolumes(10, 10);
        sound.UpdateBGMVolume();
        sound.UpdateSEVolume();
    }

    void SetVolumes(int32_t bgm, int32_t se) {
        options.SetValue(GameEnvironment::EnvID::volumeBGM, bgm);
        options.SetValue(GameEnvironment::EnvID::volumeSE, se);
    }
    // The recorder's clock moves first, so the manager steps with the new frame number already in
    // place. One pass is one step of a fade.
    void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            audio.StepFrame();
            sound.StepFrame();
        }
    }
    // Looks a music source up by clip, since a new piece may land on either of the two. With the
    // same clip on both, source 4 is returned. The reference stays with the source, not with the
    // clip.
    test::RecordingAudio::Source& Music(const std::string& clip) {
        for (size_t i = 4; i < 6; ++i)
            if (audio.At(i).Clip() == clip) return audio.At(i);
        throw std::logic_error("no music channel holds " + clip);
    }
    std::vector<std::string> Logged() const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            if (line.rfind("[SoundManager]", 0) != 0) out.push_back(line);
        return out;
    }

    MemoryPreferenceStore preferences;
    FixedSystemInfo device;
    GameEnvironment options{preferences, device};
    MemoryLog log;
    test::RecordingAudio audio;
    // Declared last because its constructor takes members above it, which must exist by then; they
    // are also destroyed after it.
    SoundManager sound{audio, options, Clips(), log};
};

TEST_F(SoundManagerTest, FiveEffectsInOneFrameFillTheFourChannelsAndTheFifthIsDropped) {
    for (const SE se : {SE::select, SE::heal, SE::fire, SE::ice, SE::thunder}) sound.PlaySE(se);
    EXPECT_THAT(audio.Played(), ElementsAre("select", "heal", "fire", "ice"));
    EXPECT_THAT(Logged(), ElementsAre("Sound Channel Full."));
    EXPECT_TRUE(log.Contains("[SoundManager] SE ice"));
    EXPECT_FALSE(log.Contains("[SoundManager] SE thunder"));

    // Once the first clip has ended its channel is free again, and it is the one taken.
    audio.lengths["select"] = 5;
    // A length is looked up when IsPlaying is asked, so the 5 set above applies to the clip
    // already running: after 5 frames, 5 - 0 < 5 is false. The other three keep the default of 30
    // and stay busy.
    Frames(5);
    sound.PlaySE(SE::thunder);
    EXPECT_EQ(audio.At(0).Clip(), "thunder");
    EXPECT_TRUE(audio.At(0).IsPlaying());
}

TEST_F(SoundManagerTest, NonePlaysNothing) {
    sound.PlaySE(SE::none);
    sound.PlayBGM(BGM::none);
    EXPECT_THAT(audio.Played(), IsEmpty());
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(SoundManagerTest, EachMotionSoundsItsEffectAndTheRestTheSwordAsNotDefined) {
    struct Case {
        Motion motion;
        const char* clip;
        bool defined;
    };
    // Fourteen cases share four channels, so the 100 frames in the loop, more than the default
    // length of 30, keep a later case from being dropped.
    for (const Case c : {Case{Motion::slash, "attack_sword", true}, {Motion::buff, "buff", true},
                         {Motion::debuff, "debuff", true}, {Motion::heal, "heal", true}, {Motion::fire, "fire", true},
                         {Motion::ice, "ice", true}, {Motion::thunder, "thunder", true}, {Motion::curse, "fire", true},
                         {Motion::blow, "blow", true}, {Motion::poison_attack, "poison", true},
                         {Motion::poison_buff, "poison", true}, {Motion::ult, "attack_sword", false},
                         {Motion::none, "attack_sword", false}, {static_cast<Motion>(99), "attack_sword", false}}) {
        SCOPED_TRACE(static_cast<int>(c.motion));
        log.Clear();
        audio.events.clear();
        Frames(100);  // every channel free again
        sound.PlaySE(c.motion);
        EXPECT_THAT(audio.Played(), ElementsAre(c.clip));
        EXPECT_EQ(log.Contains("SE not defined"), !c.defined);
    }
}

TEST_F(SoundManagerTest, EachChannelSoundsAtTheOptionTimesATenth) {
    struct Case {
        int32_t option;
        float volume;
    };
    for (const Case c : {Case{5, 0.5f}, {0, 0.0f}, {10, 1.0f}, {3, 0.3f}}) {
        SCOPED_TRACE(c.option);
        // The effects get the opposite value, so a mix-up of the two options shows: option 3 means
        // 0.3 for music and 0.7 for effects.
        SetVolumes(c.option, 10 - c.option);
        sound.UpdateBGMVolume();
        sound.UpdateSEVolume();
        EXPECT_FLOAT_EQ(audio.At(4).Volume(), c.volume);
        EXPECT_FLOAT_EQ(audio.At(5).Volume(), c.volume);
        for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(audio.At(i).Volume(), static_cast<float>(10 - c.option) * 0.1f);
    }
}

TEST_F(SoundManagerTest, TheVolumesAreTakenWhenTheManagerIsMade) {
    SetVolumes(2, 7);
    test::RecordingAudio other;
    SoundManager made(other, options, Clips(), log);
    EXPECT_FLOAT_EQ(other.At(0).Volume(), 0.7f);
    EXPECT_FLOAT_EQ(other.At(5).Volume(), 0.2f);
}

TEST_F(SoundManagerTest, MusicWithNothingPlayingStartsAtOnceLoopingAtFullFade) {
    sound.PlayBGM(BGM::title);
    const auto& title = Music("title");
    EXPECT_TRUE(title.IsPlaying());
    EXPECT_TRUE(title.Loop());
    EXPECT_FLOAT_EQ(title.Volume(), 1.0f);
    EXPECT_FALSE(sound.IsFading());
    EXPECT_TRUE(log.Contains("[SoundManager] BGM title"));
}

TEST_F(SoundManagerTest, BossOverFieldCrossFadesOverOneHundredTwentyFramesThenStopsField) {
    sound.PlayBGM(BGM::field);
    Frames(10);
    sound.PlayBGM(BGM::boss);
    const auto& field = Music("field");
    const auto& boss = Music("boss");
    EXPECT_TRUE(boss.IsPlaying());
    EXPECT_TRUE(boss.Loop());
    EXPECT_FLOAT_EQ(boss.Volume(), 0.0f);
    EXPECT_FLOAT_EQ(field.Volume(), 1.0f);
    // Runs to frame 119, the last on which both play. At frame 30 the boss is at 30 / 120 = 0.25
    // and the field at 0.75; the step after the loop is the 120th and stops the field.
    for (int32_t frame = 1; frame < SoundManager::fadeTime; ++frame) {
        Frames(1);
        ASSERT_FLOAT_EQ(boss.Volume(), static_cast<float>(frame) / 120.0f) << "frame " << frame;
        ASSERT_FLOAT_EQ(field.Volume(), static_cast<float>(120 - frame) / 120.0f) << "frame " << frame;
        ASSERT_TRUE(field.IsPlaying()) << "frame " << frame;
    }
    Frames(1);
    EXPECT_FALSE(field.IsPlaying());
    EXPECT_FLOAT_EQ(field.Volume(), 0.0f);
    EXPECT_FLOAT_EQ(boss.Volume(), 1.0f);
    EXPECT_FALSE(sound.IsFading());
    // Index 0 of the music channels is the piece that rose, whichever source it uses, so addresses
    // are compared.
    EXPECT_EQ(&sound.audiosBGM(0).audioSource(), &boss);
}

TEST_F(SoundManagerTest, AtHalfVolumeTheFadedInPieceHoldsHalfAndAtZeroItIsSilentButPlaysAndCrossFades) {
    SetVolumes(5, 5);
    sound.UpdateBGMVolume();
    sound.PlayBGM(BGM::field);
    sound.PlayBGM(BGM::boss);
    // Half way through, 60 / 120 times 5 * 0.1 gives 0.25.
    Frames(60);
    EXPECT_FLOAT_EQ(Music("boss").Volume(), 0.25f);
    Frames(60);
    EXPECT_FLOAT_EQ(Music("boss").Volume(), 0.5f);

    SetVolumes(0, 5);
    sound.UpdateBGMVolume();
    sound.PlayBGM(BGM::win);
    const auto& win = Music("win");
    const auto& boss = Music("boss");
    Frames(60);
    EXPECT_TRUE(win.IsPlaying());
    EXPECT_TRUE(boss.IsPlaying());
    EXPECT_FLOAT_EQ(win.Volume(), 0.0f);
    // At option 0 the product is zero whatever the fade, so the fade factor is read by itself to
    // show that it still moves.
    EXPECT_FLOAT_EQ(sound.audiosBGM(0).GetVolume(Fade::fade), 0.5f);
    Frames(60);
    EXPECT_TRUE(win.IsPlaying());
    EXPECT_FALSE(boss.IsPlaying());
    EXPECT_FLOAT_EQ(sound.audiosBGM(0).GetVolume(Fade::fade), 1.0f);
}

TEST_F(SoundManagerTest, ANewPieceDuringACrossFadeStopsBothFadesAndFadesFromTheRisingPiece) {
    sound.PlayBGM(BGM::field);
    sound.PlayBGM(BGM::boss);
    Frames(30);
    sound.PlayBGM(BGM::title);
    // The falling field gives its channel to the title, which rises from silence; the boss, a quarter
    // risen, falls from full.
    const auto& title = Music("title");
    const auto& boss = Music("boss");
    EXPECT_FLOAT_EQ(title.Volume(), 0.0f);
    EXPECT_FLOAT_EQ(boss.Volume(), 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(title.Volume(), 1 / 120.0f);
    EXPECT_FLOAT_EQ(boss.Volume(), 119 / 120.0f);
    // The new fade takes its full length, 1 + 119 = 120 frames, rather than the 90 the interrupted
    // one had left.
    Frames(119);
    EXPECT_FALSE(boss.IsPlaying());
    EXPECT_FLOAT_EQ(title.Volume(), 1.0f);
    EXPECT_THAT(audio.Played(), ElementsAre("field", "boss", "title"));
}

TEST_F(SoundManagerTest, TheSamePieceAgainCrossFadesLikeAnyOther) {
    sound.PlayBGM(BGM::field);
    sound.PlayBGM(BGM::field);
    EXPECT_TRUE(sound.IsFading());
    Frames(120);
    // Both sources hold the same clip, so Music could not tell them apart; unequal states mean
    // that one plays and the other has stopped.
    EXPECT_TRUE(audio.At(4).IsPlaying() != audio.At(5).IsPlaying());
    EXPECT_THAT(audio.Played(), ElementsAre("field", "field"));
}

}  // namespace
}  // namespace qb
