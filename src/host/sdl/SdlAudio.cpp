/*
 * Plays named clips through SDL_mixer, each source holding a mixer channel of its own while it
 * lives. Sources share one state object with their maker, so a source that outlives it finds the
 * device marked closed and makes no mixer calls. Sources may be made before the device opens;
 * opening runs a callback for each, which applies its volume and starts a loop asked for
 * meanwhile. A hook counts the bytes mixed, from which the playing time is worked out.
 */
#include "host/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace qb {

struct SdlAudio::Impl {
    ILog& log;
    std::string soundDir;
    bool open = false;
    // Owned here and freed when the device closes; null marks a name that did not load.
    std::map<std::string, Mix_Chunk*> clips;
    std::vector<bool> channelInUse;
    // What each living source does once the device opens, by its channel.
    std::map<int, std::function<void()>> onOpen;
    // Bytes mixed so far, counted on the sound thread; the device's bytes a second.
    std::atomic<uint64_t> mixedBytes{0};
    double bytesPerSecond = 0.0;

    static void CountMixed(void* self, Uint8*, int len) {
        if (len > 0) static_cast<Impl*>(self)->mixedBytes.fetch_add(static_cast<uint64_t>(len), std::memory_order_relaxed);
    }

    Impl(ILog& l, std::string dir) : log(l), soundDir(std::move(dir)) {}

    // While the device is closed this gives null and stores nothing, so a name asked for too early
    // is still looked up once it opens.
    Mix_Chunk* Clip(const std::string& name) {
        if (!open || name.empty()) return nullptr;
        if (const auto it = clips.find(name); it != clips.end()) return it->second;
        Mix_Chunk* chunk = nullptr;
        for (const char* ext : {".wav", ".ogg"}) {
            const std::filesystem::path file = std::filesystem::path(soundDir) / (name + ext);
            std::error_code ec;
            if (!std::filesystem::exists(file, ec)) continue;
            chunk = Mix_LoadWAV(file.string().c_str());
            if (!chunk) log.Warning("[Sound] cannot read " + file.string() + ": " + Mix_GetError());
            break;
        }
        if (!chunk) log.Warning("[Sound] no clip named \"" + name + "\" in " + soundDir);
        clips[name] = chunk;  // a missing clip is reported once
        return chunk;
    }

    // Reuses the lowest free channel: with 0 and 2 taken it gives 1. Otherwise the list grows by
    // one; it never shrinks, so the numbers living sources hold stay valid.
    int AcquireChannel() {
        const auto it = std::ranges::find(channelInUse, false);
        if (it != channelInUse.end()) {
            *it = true;
            return static_cast<int>(it - channelInUse.begin());
        }
        channelInUse.push_back(true);
        if (open) Mix_AllocateChannels(static_cast<int>(channelInUse.size()));
        return static_cast<int>(channelInUse.size()) - 1;
    }

    void ReleaseChannel(int channel) {
        if (open) Mix_HaltChannel(channel);
        channelInUse[static_cast<size_t>(channel)] = false;
    }
};

namespace {

class MixerSource final : public ui::IAudioSource {
public:
    explicit MixerSource(std::shared_ptr<SdlAudio::Impl> device) : audio(std::move(device)), channel(audio->AcquireChannel()) {
        ApplyVolume();
        audio->onOpen[channel] = [this] { OnDeviceOpened(); };
    }
    ~MixerSource() override {
        // The callback captures this object, so it must be gone before the object is.
        audio->onOpen.erase(channel);
        audio->ReleaseChannel(channel);
    }

    void SetClip(const std::string& c) override { clip = c; }
    const std::string& Clip() const override { return clip; }
    void SetLoop(bool l) override { loop = l; }
    bool Loop() const override { return loop; }
    void SetVolume(float v) override {
        volume = std::clamp(v, 0.0f, 1.0f);
        ApplyVolume();
    }
    float Volume() const override { return volume; }
    void Play() override {
        // Music asked for before the device opens (the first scene's) starts when it does; a one-shot
        // effect that late would be out of place.
        if (!audio->open) {
            waitingLoop = loop;
            return;
        }
        Mix_Chunk* chunk = audio->Clip(clip);
        if (!chunk) return;
        ApplyVolume();
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    }
    void Stop() override {
        waitingLoop = false;
        if (audio->open) Mix_HaltChannel(channel);
    }
    bool IsPlaying() const override { return audio->open && Mix_Playing(channel) != 0; }

private:
    void OnDeviceOpened() {
        ApplyVolume();
        if (std::exchange(waitingLoop, false)) Play();
    }
    void ApplyVolume() const {
        // Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64. While closed, the value waits
        // in the field until the device opens.
        if (audio->open) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

    std::shared_ptr<SdlAudio::Impl> audio;
    int channel;
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    bool waitingLoop = false;
};

}  // namespace

SdlAudio::SdlAudio(ILog& log, std::string soundDir, bool openNow) : impl(std::make_shared<Impl>(log, std::move(soundDir))) {
    if (openNow) OpenDevice();
}

bool SdlAudio::OpenDevice() {
    if (impl->open) return true;
    ILog& log = impl->log;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Info(std::string("[Sound] no sound device, muted: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log.Info(std::string("[Sound] the sound device did not open, muted: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    impl->open = true;
    int frequency = 0, channelCount = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channelCount) != 0) {
        // Worked out from what the device opened with, not from what was asked: 44100 Hz, 2
        // channels and 16 bits give 176400 bytes a second.
        impl->bytesPerSecond = static_cast<double>(frequency) * channelCount * (SDL_AUDIO_BITSIZE(format) / 8);
    }
    Mix_SetPostMix(&Impl::CountMixed, impl.get());
    // Channel numbers given out while muted must exist in the mixer before the callbacks below set
    // volumes and play on them.
    Mix_AllocateChannels(static_cast<int>(impl->channelInUse.size()));
    // By channel, looked up afresh: a source may be made or dropped while the waiting ones start.
    std::vector<int> channels;
    for (const auto& [channel, start] : impl->onOpen) channels.push_back(channel);
    for (const int channel : channels)
        if (const auto it = impl->onOpen.find(channel); it != impl->onOpen.end()) it->second();
    return true;
}

// Playing stops and the counting hook comes off before the chunks and the shared state go, since
// the sound thread uses both. The early return leaves no chunk behind, because none is loaded
// while the device is closed.
SdlAudio::~SdlAudio() {
    if (!impl->open) return;
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [name, chunk] : impl->clips) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    impl->clips.clear();
    impl->open = false;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<ui::IAudioSource> SdlAudio::CreateSource() { return std::make_unique<MixerSource>(impl); }
bool SdlAudio::IsMuted() const { return !impl->open; }
// At 176400 bytes a second, 88200 mixed bytes give 0.5. The hook runs for silence too, so this
// advances even when no clip plays.
double SdlAudio::PlayedSeconds() const {
    if (impl->bytesPerSecond <= 0.0) return 0.0;
    return static_cast<double>(impl->mixedBytes.load(std::memory_order_relaxed)) / impl->bytesPerSecond;
}
// Loads the clip to find out, and gives false for every name while muted.
bool SdlAudio::HasClip(const std::string& clip) { return impl->Clip(clip) != nullptr; }

}  // namespace qb
