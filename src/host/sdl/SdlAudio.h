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
    SdlAudio(ILog& log, std::string soundDir, bool useDevice = true);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::unique_ptr<ui::IAudioSource> CreateSource() override;
    bool IsMuted() const override;
    bool HasClip(const std::string& clip) override;

    struct Impl;

private:
    std::shared_ptr<Impl> impl;
};

}  // namespace qb
