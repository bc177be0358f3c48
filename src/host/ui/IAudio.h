#pragma once

#include <memory>
#include <string>

namespace qb::ui {

// One sound source: plays one clip once or looping, at a volume factor (0..1).
class IAudioSource {
public:
    virtual ~IAudioSource() = default;
    // The clip by resource name ("select"); an unknown clip plays nothing.
    virtual void SetClip(const std::string& clip) = 0;
    virtual const std::string& Clip() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual bool Loop() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float Volume() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

// Makes sound sources. On a machine without a sound device it is muted: sources accept every call and
// never play.
class IAudio {
public:
    virtual ~IAudio() = default;
    virtual std::unique_ptr<IAudioSource> CreateSource() = 0;
    virtual bool IsMuted() const = 0;
    virtual bool HasClip(const std::string& clip) = 0;
};

}  // namespace qb::ui
