#pragma once

#include <functional>
#include <memory>

#include "host/sdl/SdlHost.h"

namespace qb {

// Dear ImGui over the game, on SDL's renderer: it sees every event first (and keeps those it uses
// from the game) and draws after the scene. What it shows is `build`, a function of ImGui calls run
// once a frame; the host knows nothing of it. F1 shows and hides it.
class ImGuiOverlay final : public SdlHost::Layer {
public:
    explicit ImGuiOverlay(SdlHost& host);
    ~ImGuiOverlay() override;
    ImGuiOverlay(const ImGuiOverlay&) = delete;
    ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;

    std::function<void()> build;
    bool visible = true;

    // For pictures that must be the same on every run: every frame lasts `seconds` and the pointer
    // is kept off the panel.
    void FixFrameTime(float seconds) { fixedFrameSeconds = seconds; }

    bool TakeEvent(const void* sdlEvent) override;
    void DrawOver() override;

private:
    struct Context;
    SdlHost& host;
    std::unique_ptr<Context> context;
    float fixedFrameSeconds = 0.0f;
};

}  // namespace qb
