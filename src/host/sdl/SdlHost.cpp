#include "host/sdl/SdlHost.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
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
#include "host/sdl/SdlMonotonicClock.h"
#include "host/sdl/SdlAudio.h"
#include "host/sdl/SdlUrlOpener.h"
#include "host/sdl/WebMainLoop.h"
#include "host/ui/DesignCanvas.h"
#include "host/ui/FramePacer.h"

namespace qb {
namespace {

using ui::Color;
using ui::Quad;
using ui::Vec2;

// Fonts of the game by id, opened once per pixel size.
class FontSet final : public ui::ITextEngine {
public:
    FontSet(ILog& logTo, std::string fontFile, std::string dataFolder)
        : log(logTo), explicitPath(std::move(fontFile)), dataDir(std::move(dataFolder)) {}
    ~FontSet() override {
        for (auto& [id, open] : fonts) {
            if (open.font) TTF_CloseFont(open.font);
        }
    }
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // One open face per font, set to the size asked for: every open face of a large Japanese font holds
    // its own copy of the shaping tables, several megabytes, so faces are not opened per size.
    TTF_Font* Get(const std::string& id, int32_t px) {
        auto it = fonts.find(id);
        if (it == fonts.end()) {
            TTF_Font* font = nullptr;
            if (const std::optional<FontFace> face = Face(id)) {
                font = TTF_OpenFontIndex(face->path.c_str(), px, face->index);
                if (!font) log.Error("[Text] cannot open " + face->path + ": " + TTF_GetError());
            }
            it = fonts.emplace(id, OpenFont{font, px}).first;
        }
        OpenFont& open = it->second;
        if (open.font && open.px != px) {
            TTF_SetFontSize(open.font, px);
            open.px = px;
        }
        return open.font;
    }

    ui::TextExtent Measure(const std::string& id, int32_t px, std::string_view utf8) override {
        std::string key = id;
        key += '@';
        key += std::to_string(px);
        key += '\x1f';
        key += utf8;
        if (const auto it = measured.find(key); it != measured.end()) return it->second;
        ui::TextExtent extent;
        if (TTF_Font* font = Get(id, px)) {
            int w = 0, h = 0;
            const std::string text(utf8);
            if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
            extent.width = static_cast<float>(w);
            extent.lineHeight = static_cast<float>(TTF_FontHeight(font));
            extent.ascent = static_cast<float>(TTF_FontAscent(font));
        } else {
            // Without a font the layout still works, with boxes of the size's proportions.
            extent.width = static_cast<float>(utf8.size()) * static_cast<float>(px) * 0.5f;
            extent.lineHeight = static_cast<float>(px) * 1.4f;
            extent.ascent = static_cast<float>(px) * 1.1f;
        }
        if (measured.size() > 20000) measured.clear();
        measured.emplace(std::move(key), extent);
        return extent;
    }

    // A font opened on the start-up thread while the window was being made.
    struct Prepared {
        std::optional<FontFace> face;
        TTF_Font* font = nullptr;
        int32_t px = 0;
    };
    static Prepared Prepare(const std::string& id, const std::string& fontFile, const std::string& dataFolder, int32_t px) {
        Prepared p;
        p.face = ResolveGameFont(id, fontFile, dataFolder);
        if (p.face) p.font = TTF_OpenFontIndex(p.face->path.c_str(), px, p.face->index);
        p.px = px;
        return p;
    }
    void Adopt(const std::string& id, Prepared p) {
        if (fonts.contains(id)) {
            if (p.font) TTF_CloseFont(p.font);
            return;
        }
        faces[id] = p.face;
        if (p.face) log.Info("[Text] font \"" + id + "\": " + p.face->path + " face " + std::to_string(p.face->index));
        if (p.face && !p.font) log.Error("[Text] cannot open " + p.face->path + ": " + TTF_GetError());
        fonts.emplace(id, OpenFont{p.font, p.px});
    }

private:
    std::optional<FontFace> Face(const std::string& id) {
        if (const auto it = faces.find(id); it != faces.end()) return it->second;
        std::optional<FontFace> face = ResolveGameFont(id, explicitPath, dataDir);
        if (!face && id != "main") face = ResolveGameFont("main", explicitPath, dataDir);
        if (face) {
            log.Info("[Text] font \"" + id + "\": " + face->path + " face " + std::to_string(face->index));
        } else {
            log.Error("[Text] no font for \"" + id + "\" (install fonts-noto-cjk or give a font file)");
        }
        faces[id] = face;
        return face;
    }

    ILog& log;
    std::string explicitPath;
    std::string dataDir;
    std::map<std::string, std::optional<FontFace>> faces;
    struct OpenFont {
        TTF_Font* font = nullptr;
        int32_t px = 0;
    };
    std::unordered_map<std::string, OpenFont> fonts;
    std::unordered_map<std::string, ui::TextExtent> measured;
};

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    int64_t lastUsed = 0;
};

// Textures made on demand and dropped when they have not been drawn for a while.
class TextureCache {
public:
    explicit TextureCache(size_t keepAtLeast) : keep(keepAtLeast) {}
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
            if (frame - it->second.lastUsed > 120) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
    }
    void Clear() {
        for (auto& [key, t] : entries) {
            if (t.texture) SDL_DestroyTexture(t.texture);
        }
        entries.clear();
    }

private:
    size_t keep;
    std::unordered_map<std::string, CachedTexture> entries;
};

SDL_Texture* TextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

int RoundPx(float v) { return static_cast<int>(std::lround(v)); }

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
    std::unordered_map<std::string, std::optional<std::string>> spriteFiles;
    struct PendingCapture {
        std::string path;
        std::function<void(bool)> done;
    };
    std::vector<PendingCapture> captures;
    bool ttfStarted = false;
    bool soundOpened = false;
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
        ApplyClip();
    }
    void PopClip() override {
        if (clips.empty()) {
            log.Error("[Canvas] a clip was taken off that was never put on");
            return;
        }
        clips.pop_back();
        ApplyClip();
    }
    void ApplyClip() {
        const SDL_Rect r = clips.empty() ? CanvasRect() : clips.back();
        // SDL takes an empty rectangle for no clip at all: an empty clip is a pixel beside the window.
        const SDL_Rect nothing{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer, r.w > 0 && r.h > 0 ? &r : &nothing);
    }

    // --- ICanvas ---
    float PixelsPerUnit() const override { return box.scale; }
    ui::ITextEngine& Text() override { return *fonts; }

    Quad ToPixels(const Quad& q) const {
        Quad out;
        for (size_t i = 0; i < 4; ++i) out.p[i] = box.ToPixels(q.p[i]);
        return out;
    }

    void Geometry(SDL_Texture* texture, const Quad& px, Color c) {
        const SDL_Color color{c.r, c.g, c.b, c.a};
        const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        SDL_Vertex v[4];
        for (size_t i = 0; i < 4; ++i) v[i] = SDL_Vertex{{px.p[i].x, px.p[i].y}, color, uv[i]};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
    }

    void FillQuad(const Quad& quad, Color c) override {
        if (c.a == 0 || ClippedAway()) return;
        const Quad px = ToPixels(quad);
        if (px.IsAxisAligned()) {
            const int x0 = RoundPx(px.p[0].x), y0 = RoundPx(px.p[0].y);
            const SDL_Rect r{x0, y0, RoundPx(px.p[2].x) - x0, RoundPx(px.p[2].y) - y0};
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer, &r);
            return;
        }
        Geometry(nullptr, px, c);
    }

    void DrawTexture(const CachedTexture& t, const Quad& px, Color c, bool exactSize) {
        SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t.texture, c.a);
        if (px.IsAxisAligned()) {
            const int x0 = RoundPx(px.p[0].x), y0 = RoundPx(px.p[0].y);
            const SDL_Rect r{x0, y0, exactSize ? t.w : RoundPx(px.p[2].x) - x0, exactSize ? t.h : RoundPx(px.p[2].y) - y0};
            SDL_RenderCopy(renderer, t.texture, nullptr, &r);
            return;
        }
        SDL_SetTextureColorMod(t.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(t.texture, 255);
        Geometry(t.texture, px, c);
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

    void DrawSprite(const std::string& sprite, const Quad& quad, Color tint) override {
        if (tint.a == 0 || ClippedAway()) return;
        const Quad px = ToPixels(quad);
        const int w = std::max(1, RoundPx(Distance(px.p[0], px.p[1])));
        const int h = std::max(1, RoundPx(Distance(px.p[0], px.p[3])));
        const std::optional<std::string> file = SpriteFile(sprite);
        if (!file) return;
        const bool svg = file->ends_with(".svg");
        // An SVG is rasterized at the size it is drawn; a PNG is scaled by the renderer.
        const std::string key = svg ? sprite + "@" + std::to_string(w) + "x" + std::to_string(h) : sprite;
        CachedTexture* t = spriteCache.Find(key, frame);
        if (!t) {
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
            }
            made.texture = TextureFromSurface(renderer, surface);
            made.lastUsed = frame;
            t = &spriteCache.Put(key, made);
        }
        if (t->texture) DrawTexture(*t, px, tint, false);
    }

    void DrawText(const std::string& font, int32_t pixelSize, std::string_view utf8, const Quad& quad, Color c) override {
        if (c.a == 0 || utf8.empty()) return;
        std::string key = font + "@" + std::to_string(pixelSize) + "\x1f";
        key += utf8;
        CachedTexture* t = textCache.Find(key, frame);
        if (!t) {
            CachedTexture made;
            made.lastUsed = frame;
            if (TTF_Font* f = fonts->Get(font, pixelSize)) {
                const std::string text(utf8);
                SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
                if (surface) {
                    made.w = surface->w;
                    made.h = surface->h;
                }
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
        DrawTexture(*t, px, c, true);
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
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect canvas = CanvasRect();
        SDL_RenderSetClipRect(renderer, &canvas);
        clips.clear();
        app.Draw(*this);
        if (!clips.empty()) {
            log.Error("[Canvas] " + std::to_string(clips.size()) + " clip(s) were left on at the end of a frame");
            clips.clear();
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        textCache.Trim(frame);
        spriteCache.Trim(frame);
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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) {
        log.Error(std::string("[Text] SDL_ttf did not start: ") + TTF_GetError());
    } else {
        m.ttfStarted = true;
    }
    // Finding and opening the font (fontconfig's cache, the font's tables) takes as long as making a
    // renderer, so it runs beside it; nothing else touches SDL_ttf until the two are joined.
    FontSet::Prepared preparedFont;
    std::thread fontThread;
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: the font opens here, before the window.
    if (m.ttfStarted) preparedFont = FontSet::Prepare("main", m.options.fontPath, m.options.dataDir, 24);
    // Keys go to the game only while its canvas has the focus, not from the whole page.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
#else
    if (m.ttfStarted) {
        fontThread = std::thread([&preparedFont, fontFile = m.options.fontPath, dataFolder = m.options.dataDir] {
            preparedFont = FontSet::Prepare("main", fontFile, dataFolder, 24);
        });
    }
#endif
    struct Joiner {
        std::thread& t;
        ~Joiner() {
            if (t.joinable()) t.join();
        }
    } joiner{fontThread};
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
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
    IMG_Init(IMG_INIT_PNG);
    m.fonts = std::make_unique<FontSet>(log, m.options.fontPath, m.options.dataDir);
    if (fontThread.joinable()) {
        fontThread.join();
        m.fonts->Adopt("main", preparedFont);
    }
    const std::string soundDir = m.options.dataDir.empty() ? std::string() : (std::filesystem::path(m.options.dataDir) / "sounds").string();
    // The sound device opens after the first frame is on screen (opening it can take a tenth of a second).
    m.audio = std::make_unique<SdlAudio>(log, soundDir, false);
    m.browser = std::make_unique<SdlUrlOpener>(log);
    m.RefreshBox();
    log.Info("[Host] renderer " + RendererName() + (m.vsync ? " with vsync" : ""));
}

SdlHost::~SdlHost() {
    Impl& m = *impl;
    m.textCache.Clear();
    m.spriteCache.Clear();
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

ui::Vec2 SdlHost::OutputPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl->renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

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
    if (impl->options.sound && !impl->soundOpened && app.CurrentScene()) {
        impl->soundOpened = true;
        impl->audio->OpenDevice();
    }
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
        Render(app);
        // The first frame counts once it shows a scene, not the empty frames while the first one loads.
        if (first && app.CurrentScene()) {
            first = false;
            if (run.onFirstFrame) run.onFirstFrame();
        }
    }
    return 0;
}

}  // namespace qb
