/*
 * Moves the volume from one source to another by a count of frames, with a null `to` meaning that
 * no fade is running.
 */
#include "host/ui/AudioCrossFade.h"

#include <algorithm>

namespace qb::ui {

void AudioCrossFade::CrossFade(IAudioSource* fromSource, IAudioSource& toSource, float targetVolume, int32_t frames) {
    // Completes a running fade first, so the volume read below is a settled one.
    Finish();
    // Fading a source into itself would make Finish stop it.
    from = fromSource == &toSource ? nullptr : fromSource;
    to = &toSource;
    fromVolume = from ? from->Volume() : 0.0f;
    toVolume = targetVolume;
    length = std::max(1, frames);
    count = 0;
    to->SetVolume(0.0f);
    if (!to->IsPlaying()) to->Play();
}

float AudioCrossFade::Progress() const {
    if (!to) return 1.0f;
    return static_cast<float>(count) / static_cast<float>(length);
}

void AudioCrossFade::StepFrame() {
    if (!to) return;
    ++count;
    if (count >= length) {
        Finish();
        return;
    }
    Apply();
}

void AudioCrossFade::Apply() {
    // With 4 frames, the first step gives k = 0.25.
    const float k = Progress();
    to->SetVolume(toVolume * k);
    if (from) from->SetVolume(fromVolume * (1.0f - k));
}

void AudioCrossFade::Finish() {
    if (!to) return;
    to->SetVolume(toVolume);
    if (from) {
        from->SetVolume(0.0f);
        from->Stop();
    }
    from = nullptr;
    to = nullptr;
}

}  // namespace qb::ui
