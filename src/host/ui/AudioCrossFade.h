#pragma once

#include <cstdint>

#include "host/ui/Behaviour.h"
#include "host/ui/IAudio.h"

namespace qb::ui {

// Cross-fades two sources on the frame clock: over `frames` drawn frames the new source rises from
// silence to its volume while the old one falls to silence and then stops.
class AudioCrossFade : public Behaviour {
public:
    using Behaviour::Behaviour;

    void CrossFade(IAudioSource* fromSource, IAudioSource& toSource, float targetVolume, int32_t frames);
    void StepFrame();
    void Finish();
    bool IsRunning() const { return to != nullptr; }
    float Progress() const;  // 0 -> 1

    void Update(float) override { StepFrame(); }
    bool IsAnimating() const override { return IsRunning(); }

private:
    void Apply();

    IAudioSource* from = nullptr;
    IAudioSource* to = nullptr;
    float fromVolume = 0.0f;
    float toVolume = 0.0f;
    int32_t length = 1;
    int32_t count = 0;
};

}  // namespace qb::ui
