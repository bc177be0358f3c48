/*
 * Plays effects and music on a fixed set of channels and fades the music frame by frame. Effects
 * go to an idle channel and are left to finish, while music alternates between two channels whose
 * order in the array tells which is current. PlayBGM sets up the fade records, and StepFrame then
 * moves them one step per call until each ends. Volume options and fades write separate factors of
 * a channel, so a slider moved during a cross-fade does not disturb it.
 */
#include "presentation/sound/SoundManager.h"

#include <algorithm>
#include <string>
#include <utility>

namespace qb {

namespace {

using Motion = Defs::BATTLE_MOTION;
using VolumeChannel = AudioVolumeChannel::VolumeChannel;

struct MotionSound {
    Motion motion;
    ISoundEffectComponent::SE se;
};
// Both poison motions sound the poison clip: without them it would never play, and a poisoned
// turn's end would sound a sword.
constexpr MotionSound MOTION_SOUNDS[] = {
    {Motion::slash, ISoundEffectComponent::SE::attack_sword},
    {Motion::buff, ISoundEffectComponent::SE::buff},
    {Motion::debuff, ISoundEffectComponent::SE::debuff},
    {Motion::heal, ISoundEffectComponent::SE::heal},
    {Motion::fire, ISoundEffectComponent::SE::fire},
    {Motion::ice, ISoundEffectComponent::SE::ice},
    {Motion::thunder, ISoundEffectComponent::SE::thunder},
    {Motion::curse, ISoundEffectComponent::SE::fire},
    {Motion::blow, ISoundEffectComponent::SE::blow},
    {Motion::poison_attack, ISoundEffectComponent::SE::poison},
    {Motion::poison_buff, ISoundEffectComponent::SE::poison},
};

// Option 7 gives 0.7; halfway through a fade (factor 0.5) the source then stands at 0.35.
float Factor(int32_t option) { return static_cast<float>(option) * 0.1f; }

}  // namespace

SoundManager::SoundManager(ui::IAudio& audio, GameEnvironment env, ClipContainer clipList, ILog& logger)
    : ui::Behaviour(OBJECT_NAME), log(logger), environment(env), clips(std::move(clipList)) {
    for (auto& channel : effectChannels) channel = std::make_unique<AudioVolumeChannel>(audio.CreateSource());
    for (auto& channel : musicChannels) channel = std::make_unique<AudioVolumeChannel>(audio.CreateSource());
    UpdateBGMVolume();
    UpdateSEVolume();
}

void SoundManager::Start() {
    UpdateBGMVolume();
    UpdateSEVolume();
}

void SoundManager::UpdateBGMVolume() {
    const float factor = Factor(environment.GetValue(GameEnvironment::EnvID::volumeBGM));
    for (auto& channel : musicChannels) channel->SetVolume(VolumeChannel::config, factor);
}

void SoundManager::UpdateSEVolume() {
    const float factor = Factor(environment.GetValue(GameEnvironment::EnvID::volumeSE));
    for (auto& channel : effectChannels) channel->SetVolume(VolumeChannel::config, factor);
}

void SoundManager::PlaySE(SE se) {
    if (se == SE::none) return;
    // Only the source's own playing state marks a channel as taken, so it becomes free when its
    // clip ends, with no bookkeeping here.
    const auto free = std::ranges::find_if(effectChannels, [](const auto& c) { return !c->audioSource().IsPlaying(); });
    if (free == effectChannels.end()) {
        log.Info("Sound Channel Full.");
        return;
    }
    const std::string& clip = clips.GetClip(se);
    ui::IAudioSource& source = (*free)->audioSource();
    source.SetClip(clip);
    source.SetLoop(false);
    source.Play();
    log.Info("[SoundManager] SE " + clip);
}

ISoundEffectComponent::SE SoundManager::MotionSE(Defs::BATTLE_MOTION motion) {
    const auto it = std::ranges::find(MOTION_SOUNDS, motion, &MotionSound::motion);
    return it == std::end(MOTION_SOUNDS) ? SE::none : it->se;
}

void SoundManager::PlaySE(Defs::BATTLE_MOTION motion) {
    SE se = MotionSE(motion);
    // The fallback must be chosen before the call below, since PlaySE returns silently on `none`.
    if (se == SE::none) {
        log.Info("SE not defined");
        se = SE::attack_sword;
    }
    PlaySE(se);
}

void SoundManager::PlayBGM(BGM bgm) {
    if (bgm == BGM::none) return;
    const std::string& clip = clips.GetClip(bgm);
    // Both fades are halted first because channel 1 may still be fading out from the previous
    // change. It is stopped, given the new clip and faded in while channel 0 fades out.
    if (musicChannels[0]->audioSource().IsPlaying()) {
        fadeIn.running = false;
        fadeOut.running = false;
        ui::IAudioSource& next = musicChannels[1]->audioSource();
        next.Stop();
        next.SetClip(clip);
        next.SetLoop(true);
        StartFadeIn(*musicChannels[1]);
        StartFadeOut(*musicChannels[0]);
        // Only the owning pointers change places. The channel objects stay where they are, so the
        // addresses held by the two fades remain valid.
        std::swap(musicChannels[0], musicChannels[1]);
    } else {
        // A fade-out still under way on the other channel ends by itself.
        fadeIn.running = false;
        // An interrupted fade may have left this factor below 1. The fade-in was halted above so
        // that its next step cannot overwrite the full volume.
        musicChannels[0]->SetVolume(VolumeChannel::fade, 1.0f);
        ui::IAudioSource& source = musicChannels[0]->audioSource();
        source.SetClip(clip);
        source.SetLoop(true);
        source.Play();
    }
    log.Info("[SoundManager] BGM " + clip);
}

void SoundManager::StartFadeIn(AudioVolumeChannel& channel) {
    channel.audioSource().Play();
    channel.SetVolume(VolumeChannel::fade, 0.0f);
    fadeIn = {&channel, 0, true};
}

void SoundManager::StartFadeOut(AudioVolumeChannel& channel) {
    channel.SetVolume(VolumeChannel::fade, 1.0f);
    fadeOut = {&channel, fadeTime, true};
}

void SoundManager::StepFrame() {
    StepFadeIn();
    StepFadeOut();
}

void SoundManager::StepFadeIn() {
    if (!fadeIn.running) return;
    ++fadeIn.counter;
    // The counter rises from 0: step 30 gives 30 / 120 = 0.25, and step 120 sets exactly 1 and
    // ends the fade.
    if (fadeIn.counter >= fadeTime) {
        fadeIn.channel->SetVolume(VolumeChannel::fade, 1.0f);
        fadeIn.running = false;
        return;
    }
    fadeIn.channel->SetVolume(VolumeChannel::fade, static_cast<float>(fadeIn.counter) / static_cast<float>(fadeTime));
}

void SoundManager::StepFadeOut() {
    if (!fadeOut.running) return;
    --fadeOut.counter;
    // The counter falls from 120: after 30 steps the factor is 90 / 120 = 0.75. At 0 the source is
    // also stopped, otherwise the looping clip would play on unheard and the channel would still
    // count as playing.
    if (fadeOut.counter <= 0) {
        fadeOut.channel->SetVolume(VolumeChannel::fade, 0.0f);
        fadeOut.channel->audioSource().Stop();
        fadeOut.running = false;
        return;
    }
    fadeOut.channel->SetVolume(VolumeChannel::fade, static_cast<float>(fadeOut.counter) / static_cast<float>(fadeTime));
}

}  // namespace qb
