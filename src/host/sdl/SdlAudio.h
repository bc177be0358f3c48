#pragma once

#include <memory>
#include <string>

#include "host/services/ILog.h"
#include "host/ui/IAudio.h"

namespace qb {

// Sound through SDL_mixer. Clips are files in the sound folder by name (<name>.wav or .ogg), loaded on
// first use. When the sound device cannot be opened the game runs muted; that is no error.
class SdlAudio final : public ui::IAudio {
public:
    // With openNow false the game is muted until OpenDevice().
    SdlAudio(ILog& log, std::string soundDir, bool openNow = true);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::unique_ptr<ui::IAudioSource> CreateSource() override;
    bool IsMuted() const override;
    bool HasClip(const std::string& clip) override;
    // Opens the sound device; sources made before start to sound from then on. False when muted.
    bool OpenDevice();
    // The seconds of sound the device has mixed since it opened: the clock the sound itself runs on
    // (0 while muted).
    double PlayedSeconds() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl;
};

}  // namespace qb
