#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/ui/IAudio.h"

namespace qb::test {

// Sound that keeps a line of every play, stop and change of volume, with the frame it came in, and
// plays nothing. A one-shot clip is playing for its length in frames (lengths[clip], else
// defaultLength) after Play; a looping one until Stop. Frames pass by StepFrame.
class RecordingAudio final : public ui::IAudio {
public:
    struct Event {
        int64_t frame;
        int32_t source;
        std::string what;  // "play", "stop" or "volume"
        std::string clip;
        float volume;
    };

    class Source final : public ui::IAudioSource {
    public:
        Source(RecordingAudio& audio, int32_t index) : owner(audio), id(index) {}
        void SetClip(const std::string& c) override { clip = c; }
        const std::string& Clip() const override { return clip; }
        void SetLoop(bool l) override { loop = l; }
        bool Loop() const override { return loop; }
        void SetVolume(float v) override {
            volume = v;
            owner.Record(id, "volume", clip, volume);
        }
        float Volume() const override { return volume; }
        void Play() override {
            playing = true;
            startFrame = owner.frame;
            owner.Record(id, "play", clip, volume);
        }
        void Stop() override {
            if (playing) owner.Record(id, "stop", clip, volume);
            playing = false;
        }
        bool IsPlaying() const override {
            if (!playing) return false;
            return loop || owner.frame - startFrame < owner.LengthOf(clip);
        }

    private:
        RecordingAudio& owner;
        int32_t id;
        std::string clip;
        bool loop = false;
        bool playing = false;
        float volume = 1.0f;
        int64_t startFrame = 0;
    };

    std::unique_ptr<ui::IAudioSource> CreateSource() override {
        auto source = std::make_unique<Source>(*this, static_cast<int32_t>(sources.size()));
        sources.push_back(source.get());
        return source;
    }
    bool IsMuted() const override { return false; }
    bool HasClip(const std::string& clip) override { return !clip.empty(); }

    void StepFrame() { ++frame; }
    int64_t Frame() const { return frame; }
    // The sources in the order they were made.
    Source& At(size_t index) const { return *sources.at(index); }
    // The clips started, in order.
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const Event& e : events)
            if (e.what == "play") out.push_back(e.clip);
        return out;
    }

    std::vector<Event> events;
    std::map<std::string, int64_t> lengths;
    int64_t defaultLength = 30;

private:
    void Record(int32_t source, const char* what, const std::string& clip, float volume) {
        events.push_back({frame, source, what, clip, volume});
    }
    int64_t LengthOf(const std::string& clip) const {
        const auto it = lengths.find(clip);
        return it == lengths.end() ? defaultLength : it->second;
    }

    std::vector<Source*> sources;
    int64_t frame = 0;
};

}  // namespace qb::test
