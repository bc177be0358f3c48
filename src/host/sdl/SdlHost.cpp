#include "host/sdl/SdlHost.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "host/sdl/DesktopShare.h"
#include "host/sdl/FontLocator.h"
#include "host/sdl/FontSet.h"
#include "host/sdl/FrameDamage.h"
#include "host/sdl/SdlMonotonicClock.h"
#include "host/sdl/SdlAudio.h"
#include "host/sdl/SdlUrlOpener.h"
#include "host/sdl/SoftBlit.h"
#include "host/sdl/WebMainLoop.h"
#include "host/ui/DesignCanvas.h"
#include "host/ui/FramePacer.h"
#include "host/ui/NineSlice.h"

namespace qb {
namespace {

using ui::Color;
using ui::Quad;
using ui::Vec2;

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    int64_t lastUsed = 0;
    bool opaque = false;  // every pixel of full opacity: drawn at full opacity, it needs no blending
    // The picture's pixels, kept by the software renderer to make shaded, tinted and resized copies.
    SDL_Surface* pixels = nullptr;
};

void Release(CachedTexture& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    if (t.pixels) SDL_FreeSurface(t.pixels);
    t.texture = nullptr;
    t.pixels = nullptr;
}

// Textures made on demand and dropped when they have not been drawn for a while.
class TextureCache {
public:
    // Above `keepAtLeast` entries, those not drawn for `maxAge` frames are dropped.
    explicit TextureCache(size_t keepAtLeast, int64_t maxAge = 120) : keep(keepAtLeast), age(maxAge) {}
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    CachedTexture* Find(const std::string& key, int64_t frame) {
        const auto it = entries.find(key);
        if (it == entries.end()) return nullptr;
        it->second.lastUsed = frame;
        return &it->second;
    }
    CachedTexture& Put(const std::string& key, CachedTexture t) { return entries[key] = t; }

    void Trim(int64_t frame) {
        if (entries.size() <= keep) return;
        for (auto it = entries.begin(); it != entries.end();) {
            if (frame - it->second.lastUsed > age) {
                Release(it->second);
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
    }
    void Clear() {
        for (auto& [key, t] : entries) Release(t);
        entries.clear();
    }

private:
    size_t keep;
    int64_t age;
    std::unordered_map<std::string, CachedTexture> entries;
};

// Whether every pixel of a picture is of full opacity.
bool IsOpaque(SDL_Surface* surface) {
    if (!surface) return false;
    const SDL_PixelFormat* f = surface->format;
    if (f->palette) return false;
    if (!SDL_ISPIXELFORMAT_ALPHA(f->format) || f->Amask == 0) return true;
    if (f->BytesPerPixel != 4) return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & f->Amask) != f->Amask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

SDL_Texture* TextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

int RoundPx(float v) { return static_cast<int>(std::lround(v)); }

// Start-up stages, written to the standard error with QB_TRACE_STARTUP=1: milliseconds since the
// program's libraries were loaded (this file's static initialization), and the time spent so far in
// measuring text, rasterizing text and rasterizing SVG pictures.
const std::chrono::steady_clock::time_point PROGRAM_LOADED = std::chrono::steady_clock::now();
const bool TRACE_STARTUP = [] {
    const char* v = std::getenv("QB_TRACE_STARTUP");
    return v && *v && *v != '0';
}();
double MsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}
struct StageTimes {
    double textRasterMs = 0.0;
    double svgRasterMs = 0.0;
    int textRuns = 0;
    int svgPictures = 0;
};
StageTimes stageTimes;
void TraceStage(const char* stage) {
    if (!TRACE_STARTUP) return;
    std::fprintf(stderr, "[Startup] %-28s %8.1f ms  (text raster %.1f ms / %d runs, SVG raster %.1f ms / %d pictures)\n", stage,
                 MsSince(PROGRAM_LOADED), stageTimes.textRasterMs, stageTimes.textRuns, stageTimes.svgRasterMs,
                 stageTimes.svgPictures);
}
// Adds the time of one piece of work to a counter while tracing.
class StageTimer {
public:
    StageTimer(double& into, int& count) : total(into), n(count) {}
    ~StageTimer() {
        if (!TRACE_STARTUP) return;
        total += MsSince(start);
        ++n;
    }
    StageTimer(const StageTimer&) = delete;
    StageTimer& operator=(const StageTimer&) = delete;

private:
    double& total;
    int& n;
    std::chrono::steady_clock::time_point start =
        TRACE_STARTUP ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
};

float Distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

struct SdlHost::Impl final : ui::ICanvas, ui::IScreenCapture {
    HostOptions options;
    ILog& log;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;
    ui::Letterbox box;
    int64_t frame = 0;
    std::unique_ptr<FontSet> fonts;
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<SdlUrlOpener> browser;
    std::unique_ptr<DesktopShare> share;
    TextureCache textCache{512};
    TextureCache spriteCache{256};
    TextureCache shadedCache{96};
    TextureCache resizedCache{64};
    TextureCache tintedCache{128};
    // Plain pictures of one colour, copied at an opacity in place of translucent fills.
    TextureCache fillCache{32};
    // Layers' pictures by their content: a layer that changes every frame leaves no trail of them.
    TextureCache layerCache{16, 2};
    // Every cache of textures, trimmed each frame and emptied with the renderer.
    std::array<TextureCache*, 7> Caches() {
        return {&textCache, &spriteCache, &shadedCache, &resizedCache, &tintedCache, &fillCache, &layerCache};
    }
    // The resized and tinted copies asked for, by the frame each was last asked for.
    std::unordered_map<std::string, int64_t> asked;

    // Notes that a copy is asked for now; true when it was asked for within the last `frames` frames
    // too (forgotten once a few thousand have been asked for).
    bool AskedBefore(const std::string& key, int64_t frames) {
        if (asked.size() > 4096) asked.clear();
        int64_t& last = asked[key];
        const bool again = last != 0 && frame - last <= frames;
        last = frame;
        return again;
    }
    // How many frames running each opaque layer's content has been drawn, by its key.
    struct Run {
        int64_t last = 0;
        int32_t frames = 0;
    };
    std::unordered_map<std::string, Run> layerRuns;
    // Notes that `key` is drawn now; true once it has been drawn in `frames` frames running.
    bool SameForFrames(const std::string& key, int32_t frames) {
        if (layerRuns.size() > 256) layerRuns.clear();
        Run& run = layerRuns[key];
        run.frames = run.last == frame - 1 ? run.frames + 1 : 1;
        run.last = frame;
        return run.frames >= frames;
    }
    bool softwareRenderer = false;
    Uint32 canvasFormat = SDL_PIXELFORMAT_ARGB8888;
    // The canvas's format without its alpha channel: a picture in it blends at an opacity many times
    // faster on the software renderer than one with an alpha of its own.
    Uint32 NoAlphaFormat() const {
        switch (canvasFormat) {
            case SDL_PIXELFORMAT_ARGB8888: return SDL_PIXELFORMAT_RGB888;
            case SDL_PIXELFORMAT_ABGR8888: return SDL_PIXELFORMAT_BGR888;
            case SDL_PIXELFORMAT_RGBA8888: return SDL_PIXELFORMAT_RGBX8888;
            case SDL_PIXELFORMAT_BGRA8888: return SDL_PIXELFORMAT_BGRX8888;
            default: return canvasFormat;
        }
    }
    std::unordered_map<std::string, std::optional<std::string>> spriteFiles;
    std::unordered_map<std::string, std::optional<Vec2>> naturalSizes;
    ui::BlendMode blend = ui::BlendMode::Alpha;
    bool traceFrame = false;
    bool soundAfterFirstFrame = false;  // while Run drives the frames

    void OpenSoundIfDue(ui::Application& app) {
        if (options.sound && !soundOpened && app.CurrentScene()) {
            soundOpened = true;
            audio->OpenDevice();
            TraceStage("sound device opened");
        }
    }
    struct PendingCapture {
        std::string path;
        std::function<void(bool)> done;
    };
    std::vector<PendingCapture> captures;
    bool ttfStarted = false;
    bool keepFailed = false;
    bool soundOpened = false;
    Layer* layer = nullptr;
    SdlMonotonicClock machineClock;
    IMonotonicClock* clock = &machineClock;
    // The clips in force, in pixels, each already cut to the ones below it; the canvas's own rectangle
    // is below them all.
    std::vector<SDL_Rect> clips;

    Impl(HostOptions o, ILog& l) : options(std::move(o)), log(l) {
        if (options.clock) clock = options.clock;
    }

    // Nothing shows through an empty clip.
    bool ClippedAway() const { return !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0); }

    void PushClip(const ui::Rect& canvasRect) override {
        const Vec2 a = box.ToPixels({canvasRect.x, canvasRect.y});
        const Vec2 b = box.ToPixels({canvasRect.x + canvasRect.w, canvasRect.y + canvasRect.h});
        const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x)));
        const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
        const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
        const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
        const SDL_Rect outer = clips.empty() ? CanvasRect() : clips.back();
        SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
        SDL_Rect cut{};
        if (outer.w <= 0 || outer.h <= 0 || !SDL_IntersectRect(&outer, &r, &cut)) cut = SDL_Rect{0, 0, 0, 0};
        clips.push_back(cut);
    }
    void PopClip() override {
        if (clips.empty()) {
            log.Error("[Canvas] a clip was taken off that was never put on");
            return;
        }
        clips.pop_back();
    }

    // --- ICanvas ---
    float PixelsPerUnit() const override { return box.scale; }
    ui::ITextEngine& Text() override { return *fonts; }

    Quad ToPixels(const Quad& q) const {
        Quad out;
        for (size_t i = 0; i < 4; ++i) out.p[i] = box.ToPixels(q.p[i]);
        return out;
    }

    // --- the frame's calls ---
    // What the canvas is asked to draw is kept as calls; the calls of two frames are compared, and only
    // where they differ is the canvas drawn again (where it is kept: the software renderer's window
    // surface, or a texture while something is drawn over the canvas).

    // One upright part of a picture copied unblended onto an upright rectangle (a corridor's strip).
    // One upright part of a picture copied unblended onto an upright rectangle in one shade (a
    // corridor's strip).
    struct Strip {
        SDL_Color shade{};  // in the steps of Shaded
        SDL_Rect src{}, dst{};
    };
    struct DrawCall {
        enum class Kind : uint8_t { Fill, Copy, Geometry, Strips };
        Kind kind = Kind::Fill;
        SDL_Texture* texture = nullptr;  // valid during the frame that made the call
        // Copy: the picture's pixels where they are kept (so the game can lay them down itself), and
        // whether the picture is all of one colour, `plain` (a translucent fill).
        const SDL_Surface* pixels = nullptr;
        bool isPlain = false;
        SDL_Color plain{};
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_Color color{255, 255, 255, 255};
        SDL_Rect rect{};  // Fill and Copy
        SDL_Rect src{};   // Copy: the part of the picture, or all of it when empty
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<Strip> strips;
        // Strips: the unshaded picture (valid during the frame that made the call) and its name.
        const CachedTexture* picture = nullptr;
        std::string pictureKey;
        SDL_Rect clip{};
        // Moves what it draws by whole pixels (not its clip).
        void Move(int dx, int dy) {
            rect.x += dx;
            rect.y += dy;
            for (SDL_Vertex& v : vertices) {
                v.position.x += static_cast<float>(dx);
                v.position.y += static_cast<float>(dy);
            }
            for (Strip& s : strips) {
                s.dst.x += dx;
                s.dst.y += dy;
            }
        }
    };
    std::vector<DrawCall> calls;
    std::vector<DrawnCall> drawn, drawnBefore;
    SDL_Texture* kept = nullptr;  // the canvas as last drawn
    int keptW = 0, keptH = 0;
    bool keptValid = false;
    // The canvas kept in the window's own pixels, of the output's size then.
    bool windowValid = false;
    int windowW = 0, windowH = 0;
    FrameStats lastFrame;

    SDL_Rect CurrentClip() const { return clips.empty() ? CanvasRect() : clips.back(); }

    static PixelRect ToPixelRect(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

    // Keeps a call with the pixels it can touch and a hash of what decides them (`content`: what
    // the caller hashed of its picture).
    void Record(DrawCall&& call, CallHash content, PixelRect bounds) {
        SDL_Rect clip = CurrentClip();
        bounds = Intersect(bounds, ToPixelRect(clip));
        if (bounds.Empty()) return;
        std::vector<DrawCall>* into = &calls;
        std::vector<DrawnCall>* drawnInto = &drawn;
        if (!layers.empty()) {
            // A layer's calls are kept in its own pixels, so that one moved whole is the same picture.
            OpenLayer& open = layers.back();
            const int ox = open.rect.x, oy = open.rect.y;
            call.Move(-ox, -oy);
            clip.x -= ox;
            clip.y -= oy;
            bounds.x -= ox;
            bounds.y -= oy;
            into = &open.calls;
            drawnInto = &open.drawn;
        }
        call.clip = clip;
        content.Value(call.kind);
        content.Value(call.blend);
        content.Value(call.color);
        content.Value(call.rect);
        content.Value(call.src);
        content.Value(call.clip);
        if (!call.vertices.empty()) content.Bytes(call.vertices.data(), call.vertices.size() * sizeof(SDL_Vertex));
        if (!call.indices.empty()) content.Bytes(call.indices.data(), call.indices.size() * sizeof(int));
        drawnInto->push_back(DrawnCall{content.Get(), bounds});
        into->push_back(std::move(call));
    }

    // --- layers ---
    struct OpenLayer {
        SDL_Rect rect{};  // canvas pixels
        float opacity = 1.0f;
        bool opaque = false;
        std::vector<DrawCall> calls;
        std::vector<DrawnCall> drawn;
        std::vector<SDL_Rect> outerClips;
        ui::BlendMode outerBlend = ui::BlendMode::Alpha;
    };
    std::vector<OpenLayer> layers;
    bool targetsSupported = false;

    bool BeginLayer(const ui::Rect& canvasRect, float opacity, bool opaque) override {
        if (!targetsSupported || layers.size() >= 8) return false;
        const Vec2 a = box.ToPixels({canvasRect.x, canvasRect.y});
        const Vec2 b = box.ToPixels({canvasRect.x + canvasRect.w, canvasRect.y + canvasRect.h});
        const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))), y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
        const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x))), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
        OpenLayer open;
        open.rect = SDL_Rect{x0, y0, std::clamp(x1 - x0, 0, 4096), std::clamp(y1 - y0, 0, 4096)};
        // A layer nothing of which can show is not drawn into a picture: its parts are clipped away.
        const SDL_Rect outer = CurrentClip();
        SDL_Rect shown{};
        if (!SDL_IntersectRect(&outer, &open.rect, &shown)) return false;
        open.opacity = std::clamp(opacity, 0.0f, 1.0f);
        open.opaque = opaque;
        open.outerClips = clips;
        open.outerBlend = blend;
        // Inside, drawing is cut to the layer's picture; the clips outside apply when it is laid down.
        clips = {open.rect};
        blend = ui::BlendMode::Alpha;
        layers.push_back(std::move(open));
        return true;
    }

    void EndLayer() override {
        if (layers.empty()) {
            log.Error("[Canvas] a layer was ended that was never begun");
            return;
        }
        OpenLayer open = std::move(layers.back());
        layers.pop_back();
        clips = std::move(open.outerClips);
        blend = open.outerBlend;
        if (open.calls.empty() || open.rect.w <= 0 || open.rect.h <= 0) return;
        CallHash content;
        for (const DrawnCall& d : open.drawn) content.Value(d.hash);
        char name[64];
        std::snprintf(name, sizeof name, "layer:%016llx:%dx%d", static_cast<unsigned long long>(content.Get()), open.rect.w, open.rect.h);
        const std::string key = name + std::string(open.opaque ? ":opaque" : "");
        // An opaque layer at full opacity in the normal mode gives the same pixels drawn part by part:
        // so it is, until it has been the same for a few frames running (nested, it is always a
        // picture). Making the picture costs drawing all of it, which a group that moves or changes
        // most frames would pay again and again for nothing.
        const bool plain = open.opaque && open.opacity >= 1.0f && SdlBlend() == SDL_BLENDMODE_BLEND;
        // A graphics card draws it part by part always: for it each switch to a picture and back costs
        // more than drawing the parts (in a browser it waits on the GPU process).
        if (plain && !softwareRenderer) {
            DrawLayerDirectly(std::move(open));
            return;
        }
        CachedTexture* t = layerCache.Find(key, frame);
        if (!t && plain && !SameForFrames(key, 3)) {
            DrawLayerDirectly(std::move(open));
            return;
        }
        if (!t) {
            CachedTexture made;
            made.lastUsed = frame;
            made.opaque = open.opaque;
            const Uint32 format = open.opaque ? NoAlphaFormat() : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
            made.texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, open.rect.w, open.rect.h);
            if (made.texture) {
                made.w = open.rect.w;
                made.h = open.rect.h;
                SDL_Texture* before = SDL_GetRenderTarget(renderer);
                SDL_SetRenderTarget(renderer, made.texture);
                SDL_RenderSetClipRect(renderer, nullptr);
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, open.opaque ? 255 : 0);
                SDL_RenderClear(renderer);
                const SDL_Rect all{0, 0, open.rect.w, open.rect.h};
                for (const DrawCall& call : open.calls) Execute(call, all);
                // Laid onto the window by the game's own blending, its pixels are read once.
                if (layers.empty() && OwnAtTop()) {
                    made.pixels = SDL_CreateRGBSurfaceWithFormat(0, open.rect.w, open.rect.h, 32, format);
                    if (made.pixels && SDL_RenderReadPixels(renderer, nullptr, format, made.pixels->pixels, made.pixels->pitch) != 0) {
                        SDL_FreeSurface(made.pixels);
                        made.pixels = nullptr;
                    }
                }
                SDL_SetRenderTarget(renderer, before);
                SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            } else {
                log.Warning(std::string("[Canvas] no picture for a layer (") + SDL_GetError() + ")");
            }
            t = &layerCache.Put(key, made);
        }
        if (!t->texture) return;
        DrawCall call;
        call.kind = DrawCall::Kind::Copy;
        call.texture = t->texture;
        call.pixels = t->pixels;
        call.blend = plain ? SDL_BLENDMODE_NONE : SdlBlend();
        call.color = SDL_Color{255, 255, 255, static_cast<Uint8>(std::lround(open.opacity * 255.0f))};
        call.rect = open.rect;
        if (call.color.a == 0) return;
        Record(std::move(call), PictureHash(key), BoundsOf(open.rect));
    }

    // A layer's calls put back among the calls it was drawn among (the frame's, or those of the layer it
    // is inside), inside the clip in force around it; each keeps its hash with the layer's place there,
    // so a moved layer is a change.
    void DrawLayerDirectly(OpenLayer&& open) {
        const int ox = open.rect.x, oy = open.rect.y;
        // Where the calls go, and the place of its pixels on the canvas.
        std::vector<DrawCall>& into = layers.empty() ? calls : layers.back().calls;
        std::vector<DrawnCall>& drawnInto = layers.empty() ? drawn : layers.back().drawn;
        const int px = layers.empty() ? 0 : layers.back().rect.x, py = layers.empty() ? 0 : layers.back().rect.y;
        const SDL_Rect outer = CurrentClip();
        const auto move = [](SDL_Rect& r, int dx, int dy) {
            r.x += dx;
            r.y += dy;
        };
        for (size_t i = 0; i < open.calls.size(); ++i) {
            DrawCall& call = open.calls[i];
            // On the canvas first, to be cut by the clip in force there.
            SDL_Rect clip = call.clip;
            move(clip, ox, oy);
            if (!SDL_IntersectRect(&clip, &outer, &call.clip)) continue;
            PixelRect bounds = open.drawn[i].bounds;
            bounds.x += ox;
            bounds.y += oy;
            bounds = Intersect(bounds, ToPixelRect(call.clip));
            if (bounds.Empty()) continue;
            const int dx = ox - px, dy = oy - py;
            call.Move(dx, dy);
            move(call.clip, -px, -py);
            bounds.x -= px;
            bounds.y -= py;
            CallHash hash;
            hash.Value(open.drawn[i].hash);
            hash.Value(dx);
            hash.Value(dy);
            drawnInto.push_back(DrawnCall{hash.Get(), bounds});
            into.push_back(std::move(call));
        }
    }

    static PixelRect BoundsOf(const std::vector<SDL_Vertex>& v) {
        if (v.empty()) return {};
        float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
        for (const SDL_Vertex& p : v) {
            x0 = std::min(x0, p.position.x);
            y0 = std::min(y0, p.position.y);
            x1 = std::max(x1, p.position.x);
            y1 = std::max(y1, p.position.y);
        }
        // A pixel of margin for the rasterizer's rounding.
        const int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
        const int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
        return {ix0, iy0, ix1 - ix0, iy1 - iy0};
    }
    static PixelRect BoundsOf(const SDL_Rect& r) { return {r.x - 1, r.y - 1, r.w + 2, r.h + 2}; }

    static CallHash PictureHash(const std::string& key) {
        CallHash h;
        h.Bytes(key.data(), key.size());
        return h;
    }

    void Geometry(SDL_Texture* texture, const std::string& key, const Quad& px, Color c, SDL_BlendMode mode) {
        const SDL_Color color{c.r, c.g, c.b, c.a};
        const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        DrawCall call;
        call.kind = DrawCall::Kind::Geometry;
        call.texture = texture;
        call.blend = mode;
        for (size_t i = 0; i < 4; ++i) call.vertices.push_back(SDL_Vertex{{px.p[i].x, px.p[i].y}, color, uv[i]});
        call.indices = {0, 1, 2, 0, 2, 3};
        const PixelRect bounds = BoundsOf(call.vertices);
        Record(std::move(call), PictureHash(key), bounds);
    }

    void FillQuad(const Quad& quad, Color c) override {
        if (c.a == 0 || ClippedAway()) return;
        const Quad px = ToPixels(quad);
        if (px.IsAxisAligned()) {
            const int x0 = RoundPx(px.p[0].x), y0 = RoundPx(px.p[0].y);
            DrawCall call;
            call.kind = DrawCall::Kind::Fill;
            call.rect = SDL_Rect{x0, y0, RoundPx(px.p[2].x) - x0, RoundPx(px.p[2].y) - y0};
            // An opaque fill in the normal mode needs no blending: the same pixels, and the software
            // renderer fills it far faster.
            call.blend = c.a == 255 && SdlBlend() == SDL_BLENDMODE_BLEND ? SDL_BLENDMODE_NONE : SdlBlend();
            call.color = SDL_Color{c.r, c.g, c.b, c.a};
            const PixelRect bounds{call.rect.x, call.rect.y, call.rect.w, call.rect.h};
            // A translucent fill is a copy of a plain picture of its colour at its opacity: the software
            // renderer blends that more than twice as fast as it fills. Onto the window the game lays
            // it down itself, as SDL would blend that picture, with no picture made.
            if (call.blend == SDL_BLENDMODE_BLEND && call.rect.w > 0 && call.rect.h > 0 && layers.empty() && OwnAtTop()) {
                call.isPlain = true;
                call.plain = SDL_Color{c.r, c.g, c.b, 255};
                call.color = SDL_Color{255, 255, 255, c.a};
                CallHash content;
                content.Value(call.plain);
                Record(std::move(call), content, bounds);
                return;
            }
            if (call.blend == SDL_BLENDMODE_BLEND && call.rect.w > 0 && call.rect.h > 0) {
                if (SDL_Texture* plain = PlainColour(call.color, call.rect.w, call.rect.h)) {
                    call.kind = DrawCall::Kind::Copy;
                    call.texture = plain;
                    call.isPlain = true;
                    call.plain = SDL_Color{c.r, c.g, c.b, 255};
                    call.src = SDL_Rect{0, 0, call.rect.w, call.rect.h};
                    call.color = SDL_Color{255, 255, 255, c.a};
                    CallHash content;
                    content.Value(SDL_Color{c.r, c.g, c.b, 255});
                    Record(std::move(call), content, bounds);
                    return;
                }
            }
            Record(std::move(call), CallHash{}, bounds);
            return;
        }
        Geometry(nullptr, {}, px, c, SdlBlend());
    }

    // The blending a picture needs: none for an opaque picture drawn at full opacity in the normal mode
    // (the same pixels, copied far faster by the software renderer).
    SDL_BlendMode PictureBlend(const CachedTexture& t, bool fullOpacity) const {
        return t.opaque && fullOpacity && SdlBlend() == SDL_BLENDMODE_BLEND ? SDL_BLENDMODE_NONE : SdlBlend();
    }

    void DrawTexture(const CachedTexture& t, const std::string& key, const Quad& px, Color c, bool exactSize) {
        // The game's own blending tints as fast as it copies: only SDL gains by a tinted copy.
        const bool ownBlend = layers.empty() && OwnAtTop() && t.pixels;
        if (px.IsAxisAligned() && t.pixels && !t.opaque && !ownBlend && (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255)) {
            // A tinted or faded picture drawn so before is copied from a copy made in that tint.
            if (CachedTexture* tinted = Tinted(t, key, c)) {
                const std::string tintedKey = TintedKey(key, c);
                DrawTexture(*tinted, tintedKey, px, Color::White(), exactSize);
                return;
            }
        }
        if (px.IsAxisAligned()) {
            const int x0 = RoundPx(px.p[0].x), y0 = RoundPx(px.p[0].y);
            DrawCall call;
            call.kind = DrawCall::Kind::Copy;
            call.texture = t.texture;
            call.pixels = t.pixels;
            call.blend = PictureBlend(t, c.a == 255);
            call.color = SDL_Color{c.r, c.g, c.b, c.a};
            call.rect = SDL_Rect{x0, y0, exactSize ? t.w : RoundPx(px.p[2].x) - x0, exactSize ? t.h : RoundPx(px.p[2].y) - y0};
            const PixelRect bounds = BoundsOf(call.rect);
            Record(std::move(call), PictureHash(key), bounds);
            return;
        }
        Geometry(t.texture, key, px, c, PictureBlend(t, c.a == 255));
    }

    // Draws one call as it was asked for, inside `area` (pixels).
    void Execute(const DrawCall& call, const SDL_Rect& area) {
        SDL_Rect clip{};
        if (!SDL_IntersectRect(&call.clip, &area, &clip)) return;
        if (ownTarget.pixels && DrawOwn(call, clip)) return;
        sdlQueued = true;
        SDL_RenderSetClipRect(renderer, &clip);
        switch (call.kind) {
            case DrawCall::Kind::Fill: {
                const SDL_Color c = call.isPlain ? SDL_Color{call.plain.r, call.plain.g, call.plain.b, call.color.a} : call.color;
                SDL_SetRenderDrawBlendMode(renderer, call.blend);
                SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
                SDL_RenderFillRect(renderer, &call.rect);
                break;
            }
            case DrawCall::Kind::Copy:
                SDL_SetTextureBlendMode(call.texture, call.blend);
                SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
                SDL_SetTextureAlphaMod(call.texture, call.color.a);
                SDL_RenderCopy(renderer, call.texture, call.src.w > 0 ? &call.src : nullptr, &call.rect);
                break;
            case DrawCall::Kind::Geometry:
                if (call.texture) {
                    SDL_SetTextureColorMod(call.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(call.texture, 255);
                    SDL_SetTextureBlendMode(call.texture, call.blend);
                } else {
                    SDL_SetRenderDrawBlendMode(renderer, call.blend);
                }
                SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                                   call.indices.data(), static_cast<int>(call.indices.size()));
                break;
            case DrawCall::Kind::Strips:
                // Copied unblended from shaded copies of the picture, made once for each shade.
                {
                    const SDL_Color* lastShade = nullptr;
                    SDL_Texture* shaded = nullptr;
                    for (const Strip& strip : call.strips) {
                        SDL_Rect shown{};
                        if (!SDL_IntersectRect(&strip.dst, &clip, &shown)) continue;
                        if (!lastShade || !SameColour(*lastShade, strip.shade)) {
                            const CachedTexture* copy = Shaded(*call.picture, call.pictureKey, strip.shade);
                            shaded = copy ? copy->texture : nullptr;
                            lastShade = &strip.shade;
                        }
                        if (shaded) SDL_RenderCopy(renderer, shaded, &strip.src, &strip.dst);
                    }
                }
                break;
        }
    }

    // --- the game's own blending onto the window ---
    // While the frame is drawn onto the software renderer's window, its pixels; empty otherwise.
    SoftImage ownTarget;
    uint32_t ownTop = 0;     // the top byte of a pixel written there
    bool sdlQueued = false;  // SDL may still hold drawing not yet done to the window's pixels
    std::vector<SoftStrip> ownStrips;

    bool OwnBlendingUsable() const {
        return options.ownBlending && softwareRenderer && (canvasFormat == SDL_PIXELFORMAT_RGB888 || canvasFormat == SDL_PIXELFORMAT_ARGB8888);
    }
    // Whether what is drawn outside any layer goes onto the window through the game's own blending
    // (where a picture needs no tinted copy made for SDL): unless the canvas is kept in a texture while
    // the developers' panel is drawn over it.
    bool OwnAtTop() const { return OwnBlendingUsable() && (layer == nullptr || !options.drawChangesOnly || keepFailed); }

    static SoftSource SourceOf(const SDL_Surface* surface) {
        SoftSource out;
        if (!surface || surface->format->BytesPerPixel != 4 || surface->pitch % 4 != 0 || SDL_MUSTLOCK(surface)) return out;
        const Uint32 format = surface->format->format;
        if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return out;
        out.pixels = static_cast<const uint32_t*>(surface->pixels);
        out.pitch = surface->pitch / 4;
        out.w = surface->w;
        out.h = surface->h;
        out.alpha = format == SDL_PIXELFORMAT_ARGB8888;
        return out;
    }

    // SDL's drawing asked for before is done first, so that the two keep their order.
    void FlushSdl() {
        if (!sdlQueued) return;
        SDL_RenderFlush(renderer);
        sdlQueued = false;
    }

    // Draws a call onto the window's pixels; false when it is left to SDL (triangles, other modes, a
    // picture whose pixels are not kept).
    bool DrawOwn(const DrawCall& call, const SDL_Rect& clip) {
        SoftPaint paint;
        switch (call.blend) {
            case SDL_BLENDMODE_NONE: paint.mode = SoftPaint::Mode::None; break;
            case SDL_BLENDMODE_BLEND: paint.mode = SoftPaint::Mode::Alpha; break;
            case SDL_BLENDMODE_ADD: paint.mode = SoftPaint::Mode::Add; break;
            default: return false;
        }
        paint.r = call.color.r;
        paint.g = call.color.g;
        paint.b = call.color.b;
        paint.a = call.color.a;
        paint.top = ownTop;
        const PixelRect cut = ToPixelRect(clip);
        switch (call.kind) {
            case DrawCall::Kind::Fill:
            case DrawCall::Kind::Copy: {
                if (call.isPlain) {
                    paint.r = call.plain.r;
                    paint.g = call.plain.g;
                    paint.b = call.plain.b;
                    FlushSdl();
                    SoftFill(ownTarget, ToPixelRect(call.rect), cut, paint, true);
                    return true;
                }
                if (call.kind == DrawCall::Kind::Fill) {
                    FlushSdl();
                    SoftFill(ownTarget, ToPixelRect(call.rect), cut, paint);
                    return true;
                }
                const SoftSource source = SourceOf(call.pixels);
                if (!source.pixels) return false;
                const PixelRect from = call.src.w > 0 ? ToPixelRect(call.src) : PixelRect{0, 0, source.w, source.h};
                FlushSdl();
                SoftCopy(source, from, ownTarget, ToPixelRect(call.rect), cut, paint);
                return true;
            }
            case DrawCall::Kind::Strips: {
                const SoftSource picture = SourceOf(call.picture->pixels);
                if (!picture.pixels) return false;
                FlushSdl();
                ownStrips.clear();
                for (const Strip& strip : call.strips) {
                    ownStrips.push_back(SoftStrip{picture, ToPixelRect(strip.src), ToPixelRect(strip.dst), strip.shade.r, strip.shade.g, strip.shade.b});
                }
                SoftCopyStrips(ownStrips.data(), ownStrips.size(), ownTarget, cut, ownTop);
                return true;
            }
            case DrawCall::Kind::Geometry:
                return false;
        }
        return false;
    }

    // Fills a part of the canvas with black before it is drawn again.
    void ClearArea(const SDL_Rect& area) {
        if (ownTarget.pixels) {
            SoftPaint black;
            black.mode = SoftPaint::Mode::None;
            black.r = black.g = black.b = 0;
            black.top = ownTop;
            FlushSdl();
            SoftFill(ownTarget, ToPixelRect(area), ToPixelRect(area), black);
            return;
        }
        sdlQueued = true;
        SDL_RenderSetClipRect(renderer, &area);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer, &area);
    }

    std::optional<std::string> SpriteFile(const std::string& name) {
        if (const auto it = spriteFiles.find(name); it != spriteFiles.end()) return it->second;
        std::optional<std::string> found;
        namespace fs = std::filesystem;
        std::error_code ec;
        std::vector<fs::path> candidates;
        if (!options.spriteDir.empty()) candidates.push_back(fs::path(options.spriteDir) / (name + ".svg"));
        if (!options.dataDir.empty()) {
            candidates.push_back(fs::path(options.dataDir) / "sprites" / (name + ".svg"));
            candidates.push_back(fs::path(options.dataDir) / "sprites" / (name + ".png"));
            candidates.push_back(fs::path(options.dataDir) / "textures" / (name + ".png"));
        }
        for (const fs::path& p : candidates) {
            if (fs::exists(p, ec)) {
                found = p.string();
                break;
            }
        }
        if (!found) log.Warning("[Sprite] no picture named \"" + name + "\"");
        spriteFiles[name] = found;
        return found;
    }

    // The cache's name of a sprite's texture: an SVG's names its size.
    std::string SpriteKey(const std::string& sprite, int w, int h) {
        const std::optional<std::string> file = SpriteFile(sprite);
        if (file && file->ends_with(".svg")) return sprite + "@" + std::to_string(w) + "x" + std::to_string(h);
        return sprite;
    }

    // A sprite's texture: an SVG rasterized at w x h, a PNG as it is (scaled by the renderer).
    CachedTexture* SpriteTexture(const std::string& sprite, int w, int h) {
        const std::optional<std::string> file = SpriteFile(sprite);
        if (!file) return nullptr;
        const bool svg = file->ends_with(".svg");
        const std::string key = SpriteKey(sprite, w, h);
        CachedTexture* t = spriteCache.Find(key, frame);
        if (!t) {
            const StageTimer timer(stageTimes.svgRasterMs, stageTimes.svgPictures);
            SDL_Surface* surface = nullptr;
            if (svg) {
                SDL_RWops* rw = SDL_RWFromFile(file->c_str(), "rb");
                if (rw) {
                    surface = IMG_LoadSizedSVG_RW(rw, w, h);
                    SDL_RWclose(rw);
                }
            } else {
                surface = IMG_Load(file->c_str());
            }
            if (!surface) log.Warning("[Sprite] cannot read " + *file + ": " + IMG_GetError());
            CachedTexture made;
            if (surface) {
                made.w = surface->w;
                made.h = surface->h;
                made.opaque = IsOpaque(surface);
                // The software renderer keeps a picture's pixels to make shaded, tinted and resized copies,
                // and to lay the picture down itself.
                if (softwareRenderer) {
                    const Uint32 format = made.opaque ? canvasFormat : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
                    made.pixels = SDL_ConvertSurfaceFormat(surface, format, 0);
                    // The texture takes the same format: an opaque picture's, the canvas's, is copied as
                    // it is, not pixel by pixel into another format; one with alpha is blended by SDL's
                    // fast blitter for its format, by the same arithmetic as the game's own blending.
                    if (SDL_Surface* same = SDL_ConvertSurfaceFormat(surface, format, 0)) {
                        SDL_FreeSurface(surface);
                        surface = same;
                    }
                }
            }
            made.texture = TextureFromSurface(renderer, surface);
            made.lastUsed = frame;
            t = &spriteCache.Put(key, made);
        }
        return t->texture ? t : nullptr;
    }

    void DrawSprite(const std::string& sprite, const Quad& quad, Color tint) override {
        if (tint.a == 0 || ClippedAway()) return;
        const Quad px = ToPixels(quad);
        const int w = std::max(1, RoundPx(Distance(px.p[0], px.p[1])));
        const int h = std::max(1, RoundPx(Distance(px.p[0], px.p[3])));
        // An SVG is rasterized at the size it is drawn; a PNG is scaled by the renderer, or, drawn at
        // one size frame after frame on the software renderer, copied at that size once. A graphics card
        // scales for nothing: there an SVG is rasterized at the next of a few sizes (8 % apart) and
        // scaled down to the drawn one, so a picture that grows is not rasterized again every frame.
        int rw = w, rh = h;
        if (!softwareRenderer && w > 16) {
            double step = 16.0;
            while (step < static_cast<double>(w)) step *= 1.08;
            rw = static_cast<int>(std::ceil(step));
            rh = std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * rw / w)));
        }
        CachedTexture* t = SpriteTexture(sprite, rw, rh);
        if (!t) return;
        const std::string key = SpriteKey(sprite, rw, rh);
        if (t->pixels && (t->w != w || t->h != h) && px.IsAxisAligned()) {
            if (CachedTexture* resized = Resized(*t, key, w, h)) {
                DrawTexture(*resized, key + "@" + std::to_string(w) + "x" + std::to_string(h), px, tint, false);
                return;
            }
        }
        DrawTexture(*t, key, px, tint, false);
    }

    // --- richer drawing ---
    SDL_BlendMode SdlBlend() const { return blend == ui::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }
    void SetBlendMode(ui::BlendMode mode) override { blend = mode; }
    ui::BlendMode GetBlendMode() const override { return blend; }

    // The picture's own size (an SVG's view box), read once.
    std::optional<Vec2> NaturalSize(const std::string& sprite) {
        if (const auto it = naturalSizes.find(sprite); it != naturalSizes.end()) return it->second;
        std::optional<Vec2> size;
        if (const std::optional<std::string> file = SpriteFile(sprite)) {
            SDL_Surface* surface = nullptr;
            if (file->ends_with(".svg")) {
                if (SDL_RWops* rw = SDL_RWFromFile(file->c_str(), "rb")) {
                    surface = IMG_LoadSVG_RW(rw);
                    SDL_RWclose(rw);
                }
            } else {
                surface = IMG_Load(file->c_str());
            }
            if (surface) {
                size = Vec2{static_cast<float>(surface->w), static_cast<float>(surface->h)};
                SDL_FreeSurface(surface);
            } else {
                log.Warning("[Sprite] cannot read " + *file + ": " + IMG_GetError());
            }
        }
        naturalSizes[sprite] = size;
        return size;
    }

    // A picture of one colour at least w x h, without an alpha channel, on the software renderer (its
    // sizes rounded up to 64 so that a growing fill keeps its picture). Null elsewhere.
    SDL_Texture* PlainColour(SDL_Color c, int w, int h) {
        if (!softwareRenderer || w > 4096 || h > 4096) return nullptr;
        const int pw = (w + 63) / 64 * 64, ph = (h + 63) / 64 * 64;
        char key[48];
        std::snprintf(key, sizeof key, "plain#%02x%02x%02x@%dx%d", c.r, c.g, c.b, pw, ph);
        if (CachedTexture* t = fillCache.Find(key, frame)) return t->texture;
        CachedTexture made;
        made.lastUsed = frame;
        made.texture = SDL_CreateTexture(renderer, NoAlphaFormat(), SDL_TEXTUREACCESS_TARGET, pw, ph);
        if (made.texture) {
            SDL_Texture* before = SDL_GetRenderTarget(renderer);
            SDL_Rect clip{};
            SDL_RenderGetClipRect(renderer, &clip);
            SDL_SetRenderTarget(renderer, made.texture);
            SDL_RenderSetClipRect(renderer, nullptr);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
            SDL_RenderClear(renderer);
            SDL_SetRenderTarget(renderer, before);
            SDL_RenderSetClipRect(renderer, clip.w > 0 ? &clip : nullptr);
            SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            made.w = pw;
            made.h = ph;
        } else {
            log.Warning(std::string("[Canvas] no picture for a translucent fill (") + SDL_GetError() + "); it is filled instead");
        }
        return fillCache.Put(key, made).texture;
    }

    // Shades are kept to 1/64 steps.
    static SDL_Color ShadeStep(SDL_Color c) {
        const auto step = [](Uint8 v) { return static_cast<Uint8>(std::min(255, (v + 2) / 4 * 4)); };
        return SDL_Color{step(c.r), step(c.g), step(c.b), 255};
    }
    static bool SameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
    // A shaded copy of an opaque picture in the canvas's own pixel format, for SDL: it copies it,
    // unshaded and unblended, many times faster than it shades each pixel as it copies.
    CachedTexture* Shaded(const CachedTexture& base, const std::string& key, SDL_Color c) {
        const SDL_Color q = ShadeStep(c);
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "#%02x%02x%02x", q.r, q.g, q.b);
        const std::string shadedKey = key + suffix;
        if (CachedTexture* t = shadedCache.Find(shadedKey, frame)) return t->texture ? t : nullptr;
        CachedTexture made;
        made.lastUsed = frame;
        made.opaque = true;
        if (SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, base.pixels->w, base.pixels->h, 32, canvasFormat)) {
            SDL_SetSurfaceBlendMode(base.pixels, SDL_BLENDMODE_NONE);
            SDL_SetSurfaceColorMod(base.pixels, q.r, q.g, q.b);
            if (SDL_BlitSurface(base.pixels, nullptr, out, nullptr) == 0) {
                made.texture = SDL_CreateTexture(renderer, canvasFormat, SDL_TEXTUREACCESS_STATIC, out->w, out->h);
                if (made.texture) {
                    SDL_UpdateTexture(made.texture, nullptr, out->pixels, out->pitch);
                    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_NONE);
                    // Nearest texels: the software renderer stretches them several times faster.
                    SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeNearest);
                    made.w = out->w;
                    made.h = out->h;
                }
            }
            SDL_SetSurfaceColorMod(base.pixels, 255, 255, 255);
            SDL_FreeSurface(out);
        }
        CachedTexture* t = &shadedCache.Put(shadedKey, made);
        return t->texture ? t : nullptr;
    }

    // Copies for the additive mode are kept apart: they are made otherwise (below).
    std::string TintedKey(const std::string& key, Color c) const {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "~%02x%02x%02x%02x%s", c.r, c.g, c.b, c.a, SdlBlend() == SDL_BLENDMODE_ADD ? "+" : "");
        return key + suffix;
    }

    // A copy of a picture with a tint and an opacity multiplied in, which the software renderer blends
    // several times faster than it tints each pixel as it blends. Made once the same tint has been asked
    // for within the last two seconds of frames (a flickering light repeats its few shades; a fade
    // passes each once and is drawn tinted as it goes). Null until then. For the additive mode the copy
    // has no alpha channel: its colours are multiplied by their opacity (black where the picture is
    // clear), which adds the same light and is added about twice as fast again.
    CachedTexture* Tinted(const CachedTexture& base, const std::string& key, Color c) {
        const std::string tintedKey = TintedKey(key, c);
        if (CachedTexture* t = tintedCache.Find(tintedKey, frame)) return t->texture ? t : nullptr;
        if (!AskedBefore(tintedKey, 120)) return nullptr;
        const bool additive = SdlBlend() == SDL_BLENDMODE_ADD;
        const Uint32 format = additive ? NoAlphaFormat() : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
        CachedTexture made;
        made.lastUsed = frame;
        if (SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, base.pixels->w, base.pixels->h, 32, format)) {
            // Onto black, blended: each colour multiplied by its opacity. Otherwise copied as it is.
            if (additive) SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
            SDL_SetSurfaceBlendMode(base.pixels, additive ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetSurfaceColorMod(base.pixels, c.r, c.g, c.b);
            SDL_SetSurfaceAlphaMod(base.pixels, c.a);
            if (SDL_BlitSurface(base.pixels, nullptr, out, nullptr) == 0) {
                made.texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, out->w, out->h);
                if (made.texture) {
                    SDL_UpdateTexture(made.texture, nullptr, out->pixels, out->pitch);
                    made.w = out->w;
                    made.h = out->h;
                }
            }
            SDL_SetSurfaceColorMod(base.pixels, 255, 255, 255);
            SDL_SetSurfaceAlphaMod(base.pixels, 255);
            SDL_SetSurfaceBlendMode(base.pixels, SDL_BLENDMODE_NONE);
            SDL_FreeSurface(out);
        }
        CachedTexture* t = &tintedCache.Put(tintedKey, made);
        return t->texture ? t : nullptr;
    }

    // A copy of a PNG at w x h, made once it has been drawn at that size in two frames running (a
    // picture that grows every frame is scaled by the renderer instead). Null until then.
    CachedTexture* Resized(const CachedTexture& base, const std::string& key, int w, int h) {
        if (w > 2048 || h > 2048) return nullptr;
        const std::string resizedKey = key + "@" + std::to_string(w) + "x" + std::to_string(h);
        if (CachedTexture* t = resizedCache.Find(resizedKey, frame)) return t->texture ? t : nullptr;
        if (!AskedBefore(resizedKey, 1)) return nullptr;
        CachedTexture made;
        made.lastUsed = frame;
        made.opaque = base.opaque;
        if (SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, base.pixels->format->format)) {
            if (SDL_SoftStretchLinear(base.pixels, nullptr, out, nullptr) == 0) {
                made.texture = SDL_CreateTexture(renderer, out->format->format, SDL_TEXTUREACCESS_STATIC, w, h);
                if (made.texture) {
                    SDL_UpdateTexture(made.texture, nullptr, out->pixels, out->pitch);
                    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
                    made.w = w;
                    made.h = h;
                    // Kept, so that the copy can be tinted in turn (a soft light drawn at one size).
                    made.pixels = out;
                    out = nullptr;
                }
            }
            if (out) SDL_FreeSurface(out);
        }
        CachedTexture* t = &resizedCache.Put(resizedKey, made);
        return t->texture ? t : nullptr;
    }

    // Opaque triangles that pair into upright rectangles of one shade, each showing an upright part of
    // the picture (a corridor's strips), are drawn as copies of a shaded picture on the software
    // renderer. False when the mesh is not made only of such rectangles.
    bool RecordShadedStrips(const CachedTexture& texture, const std::string& key, const std::vector<SDL_Vertex>& v,
                            const std::vector<int>& indices) {
        if (!softwareRenderer || !texture.pixels || indices.size() % 6 != 0) return false;
        for (size_t i = 0; i < indices.size(); i += 6) {
            const int a = indices[i];
            if (a < 0 || static_cast<size_t>(a) + 3 >= v.size() || indices[i + 1] != a + 1 || indices[i + 2] != a + 2 ||
                indices[i + 3] != a || indices[i + 4] != a + 2 || indices[i + 5] != a + 3) {
                return false;
            }
            const SDL_Vertex* q = &v[static_cast<size_t>(a)];
            if (q[0].position.y != q[1].position.y || q[1].position.x != q[2].position.x || q[2].position.y != q[3].position.y ||
                q[3].position.x != q[0].position.x || q[0].position.x >= q[1].position.x || q[0].position.y >= q[3].position.y) {
                return false;
            }
            if (q[0].tex_coord.y != q[1].tex_coord.y || q[1].tex_coord.x != q[2].tex_coord.x || q[2].tex_coord.y != q[3].tex_coord.y ||
                q[3].tex_coord.x != q[0].tex_coord.x || q[0].tex_coord.x >= q[1].tex_coord.x || q[0].tex_coord.y >= q[3].tex_coord.y) {
                return false;
            }
            if (!SameColour(q[0].color, q[1].color) || !SameColour(q[0].color, q[2].color) || !SameColour(q[0].color, q[3].color) || q[0].color.a != 255) {
                return false;
            }
        }
        // One call for the whole mesh: kept, compared and clipped once, its strips copied in turn.
        DrawCall call;
        call.kind = DrawCall::Kind::Strips;
        call.blend = SDL_BLENDMODE_NONE;
        call.strips.reserve(indices.size() / 6);
        call.picture = &texture;
        call.pictureKey = key;
        CallHash content = PictureHash(key);
        PixelRect bounds;
        for (size_t i = 0; i < indices.size(); i += 6) {
            const SDL_Vertex* q = &v[static_cast<size_t>(indices[i])];
            Strip strip;
            // Shaded as it is copied onto the window; SDL copies it from a shaded copy made once.
            strip.shade = ShadeStep(q[0].color);
            const int x0 = RoundPx(q[0].position.x), y0 = RoundPx(q[0].position.y);
            strip.dst = SDL_Rect{x0, y0, std::max(1, RoundPx(q[2].position.x) - x0), std::max(1, RoundPx(q[2].position.y) - y0)};
            const float tw = static_cast<float>(texture.w), th = static_cast<float>(texture.h);
            const int sx0 = std::clamp(RoundPx(q[0].tex_coord.x * tw), 0, texture.w - 1);
            const int sy0 = std::clamp(RoundPx(q[0].tex_coord.y * th), 0, texture.h - 1);
            const int sx1 = std::clamp(RoundPx(q[2].tex_coord.x * tw), sx0 + 1, texture.w);
            const int sy1 = std::clamp(RoundPx(q[2].tex_coord.y * th), sy0 + 1, texture.h);
            strip.src = SDL_Rect{sx0, sy0, sx1 - sx0, sy1 - sy0};
            content.Value(q[0].color);
            content.Value(strip.dst);
            content.Value(strip.src);
            bounds = Union(bounds, BoundsOf(strip.dst));
            call.strips.push_back(strip);
        }
        Record(std::move(call), content, bounds);
        return true;
    }

    void RenderTriangles(const CachedTexture* texture, const std::string& key, std::vector<SDL_Vertex> v, std::vector<int> indices) {
        if (v.empty() || indices.empty()) return;
        bool fullOpacity = true;
        for (const SDL_Vertex& p : v) fullOpacity = fullOpacity && p.color.a == 255;
        if (texture && fullOpacity && PictureBlend(*texture, true) == SDL_BLENDMODE_NONE && RecordShadedStrips(*texture, key, v, indices)) {
            return;
        }
        DrawCall call;
        call.kind = DrawCall::Kind::Geometry;
        call.texture = texture ? texture->texture : nullptr;
        call.blend = texture ? PictureBlend(*texture, fullOpacity) : SdlBlend();
        call.vertices = std::move(v);
        call.indices = std::move(indices);
        const PixelRect bounds = BoundsOf(call.vertices);
        Record(std::move(call), PictureHash(key), bounds);
    }

    void DrawNineSlice(const std::string& sprite, const Quad& quad, const ui::Insets& slice, const ui::Insets& border,
                       Color tint) override {
        if (tint.a == 0 || ClippedAway()) return;
        const std::optional<Vec2> natural = NaturalSize(sprite);
        if (!natural || natural->x <= 0.0f || natural->y <= 0.0f) return;
        const Quad px = ToPixels(quad);
        const float lx = Distance(px.p[0], px.p[1]), ly = Distance(px.p[0], px.p[3]);
        if (lx < 0.5f || ly < 0.5f) return;
        const float ppu = box.scale;
        // The picture is rasterized at the scale that brings its slices to the drawn borders, so that
        // the corners are drawn pixel for pixel.
        const float sliceX = slice.left + slice.right, sliceY = slice.top + slice.bottom;
        const float kx = sliceX > 0.0f ? (border.left + border.right) * ppu / sliceX : lx / natural->x;
        const float ky = sliceY > 0.0f ? (border.top + border.bottom) * ppu / sliceY : ly / natural->y;
        const int w = std::clamp(RoundPx(natural->x * kx), 1, 4096), h = std::clamp(RoundPx(natural->y * ky), 1, 4096);
        CachedTexture* t = SpriteTexture(sprite, w, h);
        if (!t) return;
        std::vector<ui::Vertex> mesh;
        std::vector<int32_t> indices;
        const ui::Insets uv{slice.left / natural->x, slice.top / natural->y, slice.right / natural->x, slice.bottom / natural->y};
        const ui::Insets bpx{border.left * ppu, border.top * ppu, border.right * ppu, border.bottom * ppu};
        ui::NineSliceMesh({0.0f, 0.0f, lx, ly}, bpx, uv, mesh, indices);
        const Vec2 ux = (px.p[1] - px.p[0]) * (1.0f / lx), uy = (px.p[3] - px.p[0]) * (1.0f / ly);
        std::vector<SDL_Vertex> v;
        v.reserve(mesh.size());
        for (const ui::Vertex& m : mesh) {
            const Vec2 p = px.p[0] + ux * m.position.x + uy * m.position.y;
            v.push_back(SDL_Vertex{{p.x, p.y}, SDL_Color{tint.r, tint.g, tint.b, tint.a}, {m.uv.x, m.uv.y}});
        }
        RenderTriangles(t, SpriteKey(sprite, w, h), std::move(v), std::vector<int>(indices.begin(), indices.end()));
    }

    void DrawTriangles(const std::string& texture, const std::vector<ui::Vertex>& vertices,
                       const std::vector<int32_t>& indices) override {
        if (ClippedAway()) return;
        const CachedTexture* tex = nullptr;
        std::string key;
        if (!texture.empty()) {
            const std::optional<Vec2> natural = NaturalSize(texture);
            if (!natural) return;
            const int w = std::clamp(RoundPx(natural->x * box.scale), 1, 4096), h = std::clamp(RoundPx(natural->y * box.scale), 1, 4096);
            CachedTexture* t = SpriteTexture(texture, w, h);
            if (!t) return;
            tex = t;
            key = SpriteKey(texture, w, h);
        }
        std::vector<SDL_Vertex> v;
        v.reserve(vertices.size());
        for (const ui::Vertex& m : vertices) {
            const Vec2 p = box.ToPixels(m.position);
            v.push_back(SDL_Vertex{{p.x, p.y}, SDL_Color{m.color.r, m.color.g, m.color.b, m.color.a},
                                   {std::clamp(m.uv.x, 0.0f, 1.0f), std::clamp(m.uv.y, 0.0f, 1.0f)}});
        }
        std::vector<int> idx;
        idx.reserve(indices.size());
        for (const int32_t i : indices) {
            if (i < 0 || static_cast<size_t>(i) >= v.size()) return;  // a broken mesh draws nothing
            idx.push_back(i);
        }
        RenderTriangles(tex, key, std::move(v), std::move(idx));
    }

    void DrawText(const std::string& font, int32_t pixelSize, std::string_view utf8, const Quad& quad, Color c) override {
        if (c.a == 0 || utf8.empty()) return;
        std::string key = font + "@" + std::to_string(pixelSize) + "\x1f";
        key += utf8;
        CachedTexture* t = textCache.Find(key, frame);
        if (!t) {
            CachedTexture made;
            made.lastUsed = frame;
            const StageTimer timer(stageTimes.textRasterMs, stageTimes.textRuns);
            if (SDL_Surface* surface = fonts->Render(font, pixelSize, utf8)) {
                made.w = surface->w;
                made.h = surface->h;
                if (softwareRenderer) made.pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
                made.texture = TextureFromSurface(renderer, surface);
            }
            t = &textCache.Put(key, made);
        }
        if (!t->texture) return;
        Quad px = ToPixels(quad);
        // The run is drawn at the size it was rasterized, so it stays sharp.
        const Vec2 right = px.p[1] - px.p[0];
        const Vec2 down = px.p[3] - px.p[0];
        const float lr = std::max(1e-3f, Distance(px.p[0], px.p[1]));
        const float ld = std::max(1e-3f, Distance(px.p[0], px.p[3]));
        const Vec2 ux = right * (1.0f / lr), uy = down * (1.0f / ld);
        const Vec2 w = ux * static_cast<float>(t->w), h = uy * static_cast<float>(t->h);
        px.p[1] = px.p[0] + w;
        px.p[2] = px.p[0] + w + h;
        px.p[3] = px.p[0] + h;
        DrawTexture(*t, key, px, c, true);
    }

    // --- IScreenCapture ---
    void CaptureToPng(const std::string& path, std::function<void(bool)> done) override {
        captures.push_back({path, std::move(done)});
    }

    SDL_Rect CanvasRect() const {
        return SDL_Rect{static_cast<int>(box.offset.x), static_cast<int>(box.offset.y),
                        RoundPx(ui::DESIGN_SIZE.x * box.scale), RoundPx(ui::DESIGN_SIZE.y * box.scale)};
    }

    void DrawFrame(ui::Application& app) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        box = ui::FitCanvas({static_cast<float>(w), static_cast<float>(h)});
        ++frame;
        blend = ui::BlendMode::Alpha;
        clips.clear();
        layers.clear();
        calls.clear();
        drawnBefore.swap(drawn);
        drawn.clear();
        const auto recordStart = std::chrono::steady_clock::now();
        app.Draw(*this);
        const double recordMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - recordStart).count();
        if (!layers.empty()) {
            log.Error("[Canvas] " + std::to_string(layers.size()) + " layer(s) were left open at the end of a frame");
            while (!layers.empty()) EndLayer();
        }
        if (!clips.empty()) {
            log.Error("[Canvas] " + std::to_string(clips.size()) + " clip(s) were left on at the end of a frame");
            clips.clear();
        }
        const auto composeStart = std::chrono::steady_clock::now();
        Compose(w, h);
        SDL_RenderFlush(renderer);
        lastFrame.composeMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - composeStart).count();
        lastFrame.recordMs = recordMs;
        SDL_RenderSetClipRect(renderer, nullptr);
        if (layer) layer->DrawOver();
        for (TextureCache* cache : Caches()) cache->Trim(frame);
        if (traceFrame) {
            traceFrame = false;
            TraceStage("first frame drawn");
        }
    }

    // The texture that keeps the canvas between frames, of the output's size; false when the renderer
    // cannot draw into one (every frame is then drawn whole onto the window).
    bool EnsureKept(int w, int h) {
        // Only the software renderer gains by it: a graphics card draws a whole frame for less than
        // switching to a texture and back costs (in a browser each switch waits on the GPU process).
        if (!options.drawChangesOnly || keepFailed || !softwareRenderer) return false;
        if (kept && keptW == w && keptH == h) return true;
        DropKept();
        // The software renderer draws into the window's own pixels: the kept canvas takes their format,
        // so it blends exactly as the window would and is copied onto it without conversion.
        kept = SDL_CreateTexture(renderer, canvasFormat, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!kept) {
            keepFailed = true;
            log.Warning(std::string("[Canvas] no texture to keep the frame in (") + SDL_GetError() + "); every frame is drawn whole");
            return false;
        }
        SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_NONE);
        keptW = w;
        keptH = h;
        keptValid = false;
        return true;
    }
    void DropKept() {
        if (kept) SDL_DestroyTexture(kept);
        kept = nullptr;
        keptValid = false;
    }

    // Whether a call sets every pixel of `area` to an opaque colour of its own.
    static bool CoversOpaquely(const DrawCall& call, const SDL_Rect& area) {
        if (call.kind != DrawCall::Kind::Fill || call.blend != SDL_BLENDMODE_NONE || call.color.a != 255) return false;
        SDL_Rect drawnRect{};
        if (!SDL_IntersectRect(&call.rect, &call.clip, &drawnRect)) return false;
        SDL_Rect covered{};
        return SDL_IntersectRect(&drawnRect, &area, &covered) && covered.x == area.x && covered.y == area.y &&
               covered.w == area.w && covered.h == area.h;
    }

    // Draws the frame's calls: into the kept canvas only where they differ from the last frame's, then
    // the kept canvas onto the window; or, without one, everything onto the window.
    void Compose(int w, int h) {
        const SDL_Rect canvas = CanvasRect();
        // The software renderer's window surface keeps its pixels between frames: the canvas is kept
        // there, and drawn again only where it changed, with no copy of it a frame. Not while something
        // is drawn over the canvas after it (the developers' panel): then it is kept in a texture.
        const bool inWindow = options.drawChangesOnly && softwareRenderer && layer == nullptr;
        if (inWindow) {
            DropKept();
            if (windowW != w || windowH != h) windowValid = false;
            windowW = w;
            windowH = h;
        } else {
            windowValid = false;
        }
        const bool keep = inWindow || EnsureKept(w, h);
        FrameDamage damage;
        damage.whole = !keep || !(inWindow ? windowValid : keptValid);
        if (!damage.whole) damage = CompareFrames(drawnBefore, drawn, ToPixelRect(canvas));
        std::vector<SDL_Rect> areas;
        if (damage.whole) {
            areas.push_back(canvas);
        } else {
            for (const PixelRect& r : damage.rects) areas.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
        }
        lastFrame = FrameStats{};
        lastFrame.calls = static_cast<int32_t>(calls.size());
        lastFrame.whole = damage.whole;
        SDL_SetRenderTarget(renderer, keep && !inWindow ? kept : nullptr);
        // Onto the window the game blends by itself what it can.
        ownTarget = {};
        if ((inWindow || !keep) && OwnBlendingUsable()) {
            SDL_Surface* surface = SDL_GetWindowSurface(window);
            if (surface && surface->format->format == canvasFormat && !SDL_MUSTLOCK(surface) && surface->pitch % 4 == 0) {
                ownTarget = SoftImage{static_cast<uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h};
                ownTop = canvasFormat == SDL_PIXELFORMAT_ARGB8888 ? 0xff000000u : 0u;
                sdlQueued = true;
            }
        }
        if (!keep || (inWindow && damage.whole)) {
            if (ownTarget.pixels) {
                ClearArea(SDL_Rect{0, 0, ownTarget.w, ownTarget.h});
            } else {
                SDL_RenderSetClipRect(renderer, nullptr);
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
                SDL_RenderClear(renderer);
            }
        }
        for (const SDL_Rect& area : areas) {
            const PixelRect a = ToPixelRect(area);
            size_t first = 0;
            while (first < calls.size() && Intersect(drawn[first].bounds, a).Empty()) ++first;
            // Cleared first, unless the first call to draw there fills all of it opaquely (a background).
            if (first == calls.size() || !CoversOpaquely(calls[first], area)) ClearArea(area);
            lastFrame.pixels += static_cast<int64_t>(area.w) * area.h;
            for (size_t i = first; i < calls.size(); ++i) {
                if (Intersect(drawn[i].bounds, a).Empty()) continue;
                Execute(calls[i], area);
                ++lastFrame.callsDrawn;
            }
        }
        ownTarget = {};
        if (inWindow) windowValid = true;
        if (!keep || inWindow) return;
        keptValid = true;
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        if (canvas.x > 0 || canvas.y > 0 || canvas.w < w || canvas.h < h) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
        }
        SDL_RenderCopy(renderer, kept, &canvas, &canvas);
    }

    CanvasPixels Read() {
        const SDL_Rect r = CanvasRect();
        CanvasPixels out;
        out.width = r.w;
        out.height = r.h;
        out.rgba.resize(static_cast<size_t>(r.w) * static_cast<size_t>(r.h) * 4);
        if (SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ABGR8888, out.rgba.data(), r.w * 4) != 0) {
            log.Error(std::string("[Capture] cannot read the screen: ") + SDL_GetError());
            out = {};
        }
        return out;
    }

    bool SavePng(const CanvasPixels& pixels, const std::string& path) {
        const bool ok = WritePng(pixels, path);
        if (!ok) log.Error("[Capture] cannot write " + path + ": " + IMG_GetError());
        return ok;
    }

    void RunCaptures(ui::Application& app) {
        if (captures.empty()) return;
        const CanvasPixels pixels = Read();
        auto pending = std::move(captures);
        captures.clear();
        for (PendingCapture& c : pending) {
            const bool ok = SavePng(pixels, c.path);
            if (c.done) app.Boundary().Run("end of a screen capture", [&] { c.done(ok); });
        }
    }

    // --- input ---
    Vec2 WindowToPixels(float x, float y) const {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        const float kx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
        const float ky = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
        return {x * kx, y * ky};
    }
    Vec2 PixelsToWindow(Vec2 p) const {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        return {pw > 0 ? p.x * static_cast<float>(ww) / static_cast<float>(pw) : p.x,
                ph > 0 ? p.y * static_cast<float>(wh) / static_cast<float>(ph) : p.y};
    }
    void RefreshBox() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        box = ui::FitCanvas({static_cast<float>(w), static_cast<float>(h)});
    }

    // Returns false on a request to quit.
    bool Handle(const SDL_Event& e, ui::Application& app) {
        using ui::PointerEvent;
        using ui::PointerPhase;
        if (layer && e.type != SDL_QUIT && layer->TakeEvent(&e)) return true;
        switch (e.type) {
            case SDL_QUIT: app.Quit(); return false;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Mouse events that SDL made from a touch come as touches already.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
                RefreshBox();
                app.Pointer(PointerEvent{0, e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                         box.ToCanvas(WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)))});
                return true;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || (e.motion.state & SDL_BUTTON_LMASK) == 0) return true;
                RefreshBox();
                app.Pointer(PointerEvent{0, PointerPhase::Move,
                                         box.ToCanvas(WindowToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)))});
                return true;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // Touches that SDL made from the mouse come as mouse events already.
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
                RefreshBox();
                int pw = 0, ph = 0;
                SDL_GetRendererOutputSize(renderer, &pw, &ph);
                const Vec2 pixel{e.tfinger.x * static_cast<float>(pw), e.tfinger.y * static_cast<float>(ph)};
                const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                           : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
                // Finger ids are offset so that they never meet the mouse's id 0.
                app.Pointer(PointerEvent{static_cast<int64_t>(e.tfinger.fingerId) + 1, phase, box.ToCanvas(pixel)});
                return true;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
                RefreshBox();
                const float notches = (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f) * e.wheel.preciseY;
                if (notches != 0.0f) {
                    app.Wheel(box.ToCanvas(WindowToPixels(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY))),
                              notches);
                }
                return true;
            }
            case SDL_KEYDOWN:
                if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_AC_BACK || e.key.keysym.sym == SDLK_ESCAPE)) app.Back();
                return true;
            case SDL_WINDOWEVENT:
                // A window of a new size has a new surface: what it held is gone.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) windowValid = false;
                return true;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The textures are gone with the device (a phone's GL context lost in the background):
                // they are made again as they are next drawn.
                for (TextureCache* cache : Caches()) cache->Clear();
                if (e.type == SDL_RENDER_DEVICE_RESET) DropKept();
                keptValid = false;
                windowValid = false;
                return true;
            default: return true;
        }
    }
};

SdlHost::SdlHost(HostOptions options, ILog& log) : impl(std::make_unique<Impl>(std::move(options), log)) {
    Impl& m = *impl;
    if (m.options.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // The software renderer draws straight into the window's own memory, with no GL behind it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m.options.softwareRenderer = true;
    }
    // Mouse and touch stay apart: the event handler drops what SDL makes of one for the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    TraceStage("host starts");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) {
        log.Error(std::string("[Text] SDL_ttf did not start: ") + TTF_GetError());
    } else {
        m.ttfStarted = true;
    }
    // The font chains come from the data folder; the first face of the main chain opens on a start-up
    // thread while the window and renderer are made (nothing else touches SDL_ttf until the two are
    // joined). The game ships its faces as small files, so fontconfig is asked only for a face no
    // folder holds or for characters beyond the shipped subsets.
    FontSetup fontSetup;
    try {
        fontSetup.catalogue = GameFontCatalogue(m.options.dataDir);
    } catch (const std::exception& e) {
        log.Error(std::string("[Text] ") + e.what() + "; the installed fonts are used");
        fontSetup.catalogue = GameFontCatalogue("");
    }
    if (!m.options.dataDir.empty()) fontSetup.fontDirs.push_back((std::filesystem::path(m.options.dataDir) / "fonts").string());
    if (!m.options.fontDir.empty()) fontSetup.fontDirs.push_back(m.options.fontDir);
    fontSetup.explicitPath = m.options.fontPath;
    m.fonts = std::make_unique<FontSet>(log, std::move(fontSetup));
    std::thread fontThread;
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: the first face opens here, before the window.
    if (m.ttfStarted) m.fonts->Warm("main", 24);
    // Keys go to the game only while its canvas has the focus, not from the whole page.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
#else
    if (m.ttfStarted) {
        fontThread = std::thread([fonts = m.fonts.get()] { fonts->Warm("main", 24); });
    }
#endif
    struct Joiner {
        std::thread& t;
        ~Joiner() {
            if (t.joinable()) t.join();
        }
    } joiner{fontThread};
    TraceStage("video and SDL_ttf started");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    flags |= SDL_WINDOW_FULLSCREEN;
#endif
    m.window = SDL_CreateWindow(m.options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                m.options.windowWidth, m.options.windowHeight, flags);
    if (!m.window) {
        const std::string error = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open a window: " + error);
    }
    TraceStage("window made");
    if (!m.options.softwareRenderer) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED;
        if (m.options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        m.renderer = SDL_CreateRenderer(m.window, -1, rflags);
        m.vsync = m.renderer && m.options.vsync;
    }
    if (!m.renderer) {
        m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
        m.vsync = false;
    }
    if (!m.renderer) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(m.window);
        SDL_Quit();
        throw std::runtime_error("cannot make a renderer: " + error);
    }
    TraceStage("renderer made");
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
    {
        SDL_RendererInfo info{};
        m.softwareRenderer = SDL_GetRendererInfo(m.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        m.targetsSupported = SDL_RenderTargetSupported(m.renderer) == SDL_TRUE;
        // The software renderer draws into the window's surface: its format is the canvas's (four bytes
        // a pixel; the usual one, RGB888, has 24 bits of colour in them and no alpha).
        Uint32 windowFormat = SDL_PIXELFORMAT_UNKNOWN;
        if (m.softwareRenderer) {
            const SDL_Surface* surface = SDL_GetWindowSurface(m.window);
            windowFormat = surface ? surface->format->format : SDL_GetWindowPixelFormat(m.window);
        }
        if (windowFormat != SDL_PIXELFORMAT_UNKNOWN && SDL_BYTESPERPIXEL(windowFormat) == 4 && !SDL_ISPIXELFORMAT_INDEXED(windowFormat)) {
            m.canvasFormat = windowFormat;
        }
    }
    IMG_Init(IMG_INIT_PNG);
    if (fontThread.joinable()) fontThread.join();
    TraceStage("first font open (joined)");
    const std::string soundDir = m.options.dataDir.empty() ? std::string() : (std::filesystem::path(m.options.dataDir) / "sounds").string();
    // The sound device opens after the first frame is on screen (opening it can take a tenth of a second).
    m.audio = std::make_unique<SdlAudio>(log, soundDir, false);
    m.browser = std::make_unique<SdlUrlOpener>(log);
    m.RefreshBox();
    log.Info("[Host] renderer " + RendererName() + (m.vsync ? " with vsync" : ""));
}

SdlHost::~SdlHost() {
    Impl& m = *impl;
    for (TextureCache* cache : m.Caches()) cache->Clear();
    m.DropKept();
    m.fonts.reset();
    m.audio.reset();
    if (m.ttfStarted) TTF_Quit();
    IMG_Quit();
    SDL_DestroyRenderer(m.renderer);
    SDL_DestroyWindow(m.window);
    SDL_Quit();
}

ui::IAudio& SdlHost::Audio() { return *impl->audio; }
ui::ITextEngine& SdlHost::Text() { return *impl->fonts; }
ui::IScreenCapture& SdlHost::Capture() { return *impl; }
ui::IUrlOpener& SdlHost::Browser() { return *impl->browser; }

ui::PlatformServices SdlHost::Services(std::function<void(const std::string&)> notify) {
    impl->share = std::make_unique<DesktopShare>(impl->log, std::move(notify));
    ui::PlatformServices services;
    services.capture = impl.get();
    services.browser = impl->browser.get();
    services.share = impl->share.get();
    return services;
}

std::string SdlHost::RendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(impl->renderer, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

SdlHost::FrameStats SdlHost::LastFrame() const { return impl->lastFrame; }

ui::Vec2 SdlHost::OutputPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl->renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlHost::SetLayer(Layer* layer) { impl->layer = layer; }
void* SdlHost::NativeWindow() const { return impl->window; }
void* SdlHost::NativeRenderer() const { return impl->renderer; }

void SdlHost::SetWindowSize(int32_t width, int32_t height) {
    SDL_SetWindowSize(impl->window, width, height);
    impl->RefreshBox();
}

bool SdlHost::PumpEvents(ui::Application& app) {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) open = impl->Handle(e, app) && open;
    return open;
}

void SdlHost::Render(ui::Application& app) {
    impl->DrawFrame(app);
    impl->RunCaptures(app);
    SDL_RenderPresent(impl->renderer);
    if (!impl->soundAfterFirstFrame) impl->OpenSoundIfDue(app);
}

CanvasPixels SdlHost::ReadCanvas(ui::Application& app) {
    impl->DrawFrame(app);
    return impl->Read();
}


void SdlHost::InjectTouch(ui::PointerPhase phase, ui::Vec2 canvasPoint, int64_t finger) {
    impl->RefreshBox();
    const Vec2 pixel = impl->box.ToPixels(canvasPoint);
    const Vec2 out = OutputPixels();
    SDL_Event touch{};
    touch.type = phase == ui::PointerPhase::Down ? SDL_FINGERDOWN : phase == ui::PointerPhase::Up ? SDL_FINGERUP : SDL_FINGERMOTION;
    touch.tfinger.touchId = 1;
    touch.tfinger.fingerId = finger;
    touch.tfinger.x = pixel.x / out.x;
    touch.tfinger.y = pixel.y / out.y;
    touch.tfinger.pressure = 1.0f;
    SDL_PushEvent(&touch);
    // What SDL makes of a touch for programs that only read the mouse.
    const Vec2 win = impl->PixelsToWindow(pixel);
    SDL_Event mouse{};
    if (phase == ui::PointerPhase::Move) {
        mouse.type = SDL_MOUSEMOTION;
        mouse.motion.which = SDL_TOUCH_MOUSEID;
        mouse.motion.state = SDL_BUTTON_LMASK;
        mouse.motion.x = RoundPx(win.x);
        mouse.motion.y = RoundPx(win.y);
    } else {
        mouse.type = phase == ui::PointerPhase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        mouse.button.which = SDL_TOUCH_MOUSEID;
        mouse.button.button = SDL_BUTTON_LEFT;
        mouse.button.x = RoundPx(win.x);
        mouse.button.y = RoundPx(win.y);
    }
    SDL_PushEvent(&mouse);
}

void SdlHost::InjectMouse(ui::PointerPhase phase, ui::Vec2 canvasPoint) {
    impl->RefreshBox();
    const Vec2 pixel = impl->box.ToPixels(canvasPoint);
    const Vec2 win = impl->PixelsToWindow(pixel);
    const Vec2 out = OutputPixels();
    SDL_Event mouse{};
    if (phase == ui::PointerPhase::Move) {
        mouse.type = SDL_MOUSEMOTION;
        mouse.motion.which = 0;
        mouse.motion.state = SDL_BUTTON_LMASK;
        mouse.motion.x = RoundPx(win.x);
        mouse.motion.y = RoundPx(win.y);
    } else {
        mouse.type = phase == ui::PointerPhase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        mouse.button.which = 0;
        mouse.button.button = SDL_BUTTON_LEFT;
        mouse.button.x = RoundPx(win.x);
        mouse.button.y = RoundPx(win.y);
    }
    SDL_PushEvent(&mouse);
    // What SDL makes of the mouse for programs that only read touches, when asked to.
    SDL_Event touch{};
    touch.type = phase == ui::PointerPhase::Down ? SDL_FINGERDOWN : phase == ui::PointerPhase::Up ? SDL_FINGERUP : SDL_FINGERMOTION;
    touch.tfinger.touchId = SDL_MOUSE_TOUCHID;
    touch.tfinger.fingerId = 0;
    touch.tfinger.x = pixel.x / out.x;
    touch.tfinger.y = pixel.y / out.y;
    SDL_PushEvent(&touch);
}

void SdlHost::InjectWheel(ui::Vec2 canvasPoint, float notches) {
    impl->RefreshBox();
    const Vec2 win = impl->PixelsToWindow(impl->box.ToPixels(canvasPoint));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.which = 0;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    wheel.wheel.y = static_cast<Sint32>(std::lround(notches));
    wheel.wheel.preciseY = notches;
    wheel.wheel.mouseX = RoundPx(win.x);
    wheel.wheel.mouseY = RoundPx(win.y);
    SDL_PushEvent(&wheel);
}

void SdlHost::InjectBackKey() {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_AC_BACK;
    key.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&key);
}

namespace {

// SDL's offscreen and dummy drivers cannot sleep until an event comes (SDL polls them every
// millisecond), and a clock other than the machine's cannot be waited on by SDL; for them the wait is a
// coarse sleep on the loop's clock between polls.
int WaitForEvent(SDL_Event& e, int timeoutMs, IMonotonicClock& clock, bool machineClock) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool canBlock = machineClock && driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
    if (canBlock) return timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, std::max(1, timeoutMs));
    constexpr double SLICE = 0.05;
    const double end = clock.Seconds() + std::max(0, timeoutMs) / 1000.0;
    while (true) {
        if (SDL_PollEvent(&e)) return 1;
        const double now = clock.Seconds();
        if (timeoutMs >= 0 && now >= end) return 0;
        clock.Sleep(timeoutMs < 0 ? SLICE : std::min(SLICE, end - now));
    }
}

}  // namespace

int SdlHost::Run(ui::Application& app, const RunOptions& run) {
#ifdef __EMSCRIPTEN__
    return RunWebMainLoop(*this, app, run);
#endif
    Impl& m = *impl;
    m.soundAfterFirstFrame = true;
    struct SoundFlag {
        bool& flag;
        ~SoundFlag() { flag = false; }
    } soundFlag{m.soundAfterFirstFrame};
    ui::FramePacer pacer;
    IMonotonicClock& clock = *m.clock;
    const bool machineClock = m.clock == &m.machineClock;
    const auto now = [&clock] { return clock.Seconds(); };
    // The options' scale, when one is given, replaces whatever the game set before the loop started.
    if (m.options.timeScale != 1.0 && !app.SetTimeScale(m.options.timeScale)) {
        m.log.Error("[Host] the time scale of the host's options is refused; the game runs at " +
                    std::to_string(app.TimeScale()));
    }
    const double start = now();
    double last = start;
    bool first = true;
    pacer.NoteActivity(start);
    // Nothing shows yet, so the first scene is built at once rather than one step a frame.
    for (int guard = 0; guard < 10000 && !app.CurrentScene() && app.Scenes().IsLoadingActively(); ++guard) {
        if (!PumpEvents(app)) return 0;
        app.Frame(0.0);
    }
    TraceStage("first scene built");
    while (!app.QuitRequested()) {
        const double t = now();
        if (run.quitAfterSeconds > 0.0 && t - start >= run.quitAfterSeconds) break;
        const ui::FramePacer::Decision d = pacer.Decide(t, first || app.IsAnimating(), app.NextTimeout(), m.vsync);
        SDL_Event e;
        if (d.kind == ui::FramePacer::Decision::Kind::WaitForEvents) {
            int timeout = d.milliseconds;
            if (run.quitAfterSeconds > 0.0) {
                const int left = static_cast<int>(std::ceil((run.quitAfterSeconds - (t - start)) * 1000.0));
                timeout = timeout < 0 ? left : std::min(timeout, left);
            }
            const int got = WaitForEvent(e, timeout, clock, machineClock);
            if (got) {
                pacer.NoteActivity(now());
                if (!m.Handle(e, app)) break;
                if (!PumpEvents(app)) break;
            } else if (!app.NextTimeout()) {
                continue;  // woken by the run's time limit only
            }
            // Otherwise a timed sequence is due, or an event came (a window uncovered or resized needs
            // a new picture even when nothing moves).
        } else {
            if (d.milliseconds > 0) clock.Sleep(d.milliseconds / 1000.0);
            SDL_PumpEvents();
            if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) pacer.NoteActivity(now());
            if (!PumpEvents(app)) break;
        }
        const double frameStart = now();
        app.Frame(frameStart - last);
        last = frameStart;
        pacer.NoteFrame(frameStart);
        m.traceFrame = first && app.CurrentScene();
        Render(app);
        if (first && app.CurrentScene()) TraceStage("first frame shown");
        // The first frame counts once it shows a scene, not the empty frames while the first one loads.
        if (first && app.CurrentScene()) {
            first = false;
            if (run.onFirstFrame) run.onFirstFrame();
        }
        // The sound device opens once the first frame is on screen and told (opening it takes about a
        // tenth of a second, which the first frame need not wait for).
        if (!first) m.OpenSoundIfDue(app);
    }
    return 0;
}

}  // namespace qb
