#pragma once

#include <memory>
#include <string>

#include "host/ui/IAudio.h"

namespace qb::ui {

// Sound without a device: remembers what it was told and plays nothing.
class NullAudio final : public IAudio {
public:
    std::unique_ptr<IAudioSource> CreateSource() override;
    bool IsMuted() const override { return true; }
    bool HasClip(const std::string&) override { return false; }
};

}  // namespace qb::ui
