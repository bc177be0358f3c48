#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/sdl/PngFile.h"
#include "host/services/ILog.h"
#include "host/services/IMonotonicClock.h"
#include "host/ui/Application.h"
#include "host/ui/IAudio.h"
#include "host/ui/ICanvas.h"
#include "host/ui/IPlatform.h"
#include "host/ui/PointerEvent.h"

namespace qb {

struct HostOptions {
    std::string title = "Quendrabask";
    int32_t windowWidth = 540;
    int32_t windowHeight = 960;
    // No display: SDL's offscreen video driver and the software renderer, which give the same pixels
    // on every run.
    bool headless = false;
    bool softwareRenderer = false;  // otherwise accelerated where available, software where not
    bool vsync = true;
    std::string fontPath;   // a font file that replaces the game's fonts (a setting)
    std::string dataDir;    // fonts/, sprites/ and sounds/ are looked for here
    std::string fontDir;    // fonts the build makes (Fresca), looked for after <dataDir>/fonts
    std::string spriteDir;  // the extracted icons
    bool sound = true;
    // The game's clock runs this many times faster than the machine's (autoplay, quick runs of the real
    // animations); see Application::SetTimeScale. Run() gives it to the application unless it is 1.
    double timeScale = 1.0;
    // On the software renderer, draw again only where a frame differs from the last one (into a
    // texture that keeps the canvas); off, or on a graphics card, every frame is drawn whole.
    bool drawChangesOnly = true;
    // On the software renderer, the game lays its pictures, fills and the corridor's strips onto the
    // window's pixels itself (several times faster than SDL's blitters); off, SDL draws everything.
    bool ownBlending = true;
    // The clock of the frame loop; null: the machine's. Tests give a stepped clock.
    IMonotonicClock* clock = nullptr;
};

// The SDL2 back end: the window and its renderer, text through SDL_ttf, sprites through SDL_image,
// sound through SDL_mixer, and the main loop that feeds an Application. Throws std::runtime_error when
// there is no way to show a window.
class SdlHost {
public:
    SdlHost(HostOptions options, ILog& log);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    ui::IAudio& Audio();
    ui::ITextEngine& Text();
    ui::IScreenCapture& Capture();
    ui::IUrlOpener& Browser();
    // The services for an Application; sharing tells its notices to that application.
    ui::PlatformServices Services(std::function<void(const std::string&)> notify);

    struct RunOptions {
        std::function<void()> onFirstFrame;  // after the first frame is on screen
        double quitAfterSeconds = 0.0;       // 0: run until the game quits
    };
    int Run(ui::Application& app, const RunOptions& run);

    // --- one step at a time, for tests and tools ---
    // Handles every queued event; false when the window was asked to close.
    bool PumpEvents(ui::Application& app);
    void Render(ui::Application& app);
    CanvasPixels ReadCanvas(ui::Application& app);
    // Queues a touch as a phone sends it: the finger event and the mouse event SDL makes from it.
    void InjectTouch(ui::PointerPhase phase, ui::Vec2 canvasPoint, int64_t finger);
    // Queues a mouse event and the touch event SDL makes from it where it does so.
    void InjectMouse(ui::PointerPhase phase, ui::Vec2 canvasPoint);
    // Queues a turn of the mouse wheel with the pointer at that point (positive: away from the user).
    void InjectWheel(ui::Vec2 canvasPoint, float notches);
    void InjectBackKey();
    void SetWindowSize(int32_t width, int32_t height);

    // A layer over the game that sees every event first and draws after the scene: the developers'
    // panel (ImGuiOverlay). The game's own screens never see it.
    class Layer {
    public:
        virtual ~Layer() = default;
        // `sdlEvent` is an SDL_Event; true when the layer took it, so the game does not see it.
        virtual bool TakeEvent(const void* sdlEvent) = 0;
        virtual void DrawOver() = 0;
    };
    void SetLayer(Layer* layer);
    // The SDL_Window and SDL_Renderer, untyped here, for a layer of the SDL back end.
    void* NativeWindow() const;
    void* NativeRenderer() const;

    std::string RendererName() const;

    // What the last frame drew: its calls, how many of them were drawn again, over how many pixels,
    // and whether the whole canvas was.
    struct FrameStats {
        int32_t calls = 0;
        int32_t callsDrawn = 0;
        int64_t pixels = 0;
        bool whole = false;
        double recordMs = 0.0;   // asking the nodes what to draw
        double composeMs = 0.0;  // comparing and drawing
    };
    FrameStats LastFrame() const;
    ui::Vec2 OutputPixels() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace qb
