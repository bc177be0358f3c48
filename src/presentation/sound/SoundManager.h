#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "flow/ISoundComponent.h"
#include "flow/ISoundEffectComponent.h"
#include "host/services/ILog.h"
#include "host/ui/Behaviour.h"
#include "host/ui/IAudio.h"
#include "persistence/GameEnvironment.h"
#include "presentation/sound/AudioVolumeChannel.h"
#include "presentation/sound/ClipContainer.h"
#include "rules/Defs.h"

namespace qb {

// The music and the sound effects of the whole game, made before the first scene and kept across
// every scene (the persistent behaviour "SoundManager", stepped once per drawn frame). Four effect
// channels, taken first free; two music channels, the current one first, that cross-fade over
// `fadeTime` frames. Each channel sounds at the player's volume option × 0.1 × its fade factor.
// Every clip it starts is logged ("[SoundManager] SE select", "[SoundManager] BGM field").
class SoundManager final : public ui::Behaviour, public ISoundComponent, public ISoundEffectComponent {
public:
    static constexpr int32_t channelsSE = 4;
    static constexpr int32_t channelsBGM = 2;
    static constexpr int32_t fadeTime = 120;
    static constexpr const char* OBJECT_NAME = "SoundManager";

    // Makes the six channels on the audio and applies both volume options.
    SoundManager(ui::IAudio& audio, GameEnvironment environment, ClipContainer clips, ILog& log);

    // The effect on the first channel that is not playing; with all four busy it is dropped.
    void PlaySE(SE se) override;
    // The effect of a battle motion.
    void PlaySE(Defs::BATTLE_MOTION motion) override;
    // Cross-fades from the playing piece, or starts at once when none plays.
    void PlayBGM(BGM bgm) override;
    // Take the volume option again: when the sound starts and whenever a volume slider moves.
    void UpdateBGMVolume();
    void UpdateSEVolume();

    // One frame of the fades; the host calls it through Update once per drawn frame.
    void StepFrame();
    bool IsFading() const { return fadeIn.running || fadeOut.running; }

    void Start() override;
    void Update(float) override { StepFrame(); }
    bool IsAnimating() const override { return IsFading(); }

    // The effect a battle motion sounds (none for a motion outside the table: it sounds the sword,
    // logged as not defined).
    static SE MotionSE(Defs::BATTLE_MOTION motion);

    const AudioVolumeChannel& audiosSE(int32_t index) const { return *effectChannels.at(static_cast<size_t>(index)); }
    // Index 0 is the current music.
    const AudioVolumeChannel& audiosBGM(int32_t index) const { return *musicChannels.at(static_cast<size_t>(index)); }
    const ClipContainer& clipContainer() const { return clips; }

private:
    struct Fade {
        AudioVolumeChannel* channel = nullptr;
        int32_t counter = 0;
        bool running = false;
    };

    void StartFadeIn(AudioVolumeChannel& channel);
    void StartFadeOut(AudioVolumeChannel& channel);
    void StepFadeIn();
    void StepFadeOut();

    ILog& log;
    GameEnvironment environment;
    ClipContainer clips;
    std::array<std::unique_ptr<AudioVolumeChannel>, channelsSE> effectChannels;
    std::array<std::unique_ptr<AudioVolumeChannel>, channelsBGM> musicChannels;
    Fade fadeIn;
    Fade fadeOut;
};

}  // namespace qb
