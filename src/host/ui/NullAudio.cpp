/*
 * Hands out sources that store their clip, loop flag and volume, so that reading a setting back
 * gives what was written, while Play and Stop do nothing.
 */
#include "host/ui/NullAudio.h"

namespace qb::ui {
namespace {

class NullSource final : public IAudioSource {
public:
    void SetClip(const std::string& c) override { clip = c; }
    const std::string& Clip() const override { return clip; }
    void SetLoop(bool l) override { loop = l; }
    bool Loop() const override { return loop; }
    void SetVolume(float v) override { volume = v; }
    float Volume() const override { return volume; }
    void Play() override {}
    void Stop() override {}
    // False even right after Play: no sound ever starts.
    bool IsPlaying() const override { return false; }

private:
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
};

}  // namespace

std::unique_ptr<IAudioSource> NullAudio::CreateSource() { return std::make_unique<NullSource>(); }

}  // namespace qb::ui
