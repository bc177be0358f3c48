/*
 * Keeps a sound source's volume equal to the product of two stored factors, so changing one factor
 * preserves the other.
 */
#include "presentation/sound/AudioVolumeChannel.h"

#include <utility>

namespace qb {

AudioVolumeChannel::AudioVolumeChannel(std::unique_ptr<ui::IAudioSource> audio) : source(std::move(audio)) {
    source->SetVolume(volumes[0] * volumes[1]);
}

void AudioVolumeChannel::SetVolume(VolumeChannel channel, float value) {
    volumes[static_cast<size_t>(channel)] = value;
    source->SetVolume(volumes[0] * volumes[1]);
}

}  // namespace qb
