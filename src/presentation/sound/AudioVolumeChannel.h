#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "host/ui/IAudio.h"

namespace qb {

// One channel of the sound manager: its sound source and the two factors whose product is the
// source's volume, the player's option and the fade.
class AudioVolumeChannel {
public:
    enum class VolumeChannel : int32_t { config = 0, fade = 1 };

    explicit AudioVolumeChannel(std::unique_ptr<ui::IAudioSource> source);

    // Stores the factor and gives the source the product of both.
    void SetVolume(VolumeChannel channel, float value);
    float GetVolume(VolumeChannel channel) const { return volumes[static_cast<size_t>(channel)]; }

    ui::IAudioSource& audioSource() { return *source; }
    const ui::IAudioSource& audioSource() const { return *source; }

private:
    std::unique_ptr<ui::IAudioSource> source;
    std::array<float, 2> volumes{1.0f, 1.0f};
};

}  // namespace qb
