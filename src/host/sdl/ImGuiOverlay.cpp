#include "host/sdl/ImGuiOverlay.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <cfloat>

namespace qb {

// The pointer as the events told it. ImGui's SDL back end asks SDL for the mouse each frame, which knows
// nothing of events a test or a tool puts in the queue; the events themselves say the same for a
// real mouse, so they are the one source.
struct ImGuiOverlay::Context {
    static constexpr int BUTTONS = 3;
    ImGuiContext* imgui = nullptr;
    bool pointerKnown = false;
    ImVec2 pointer;
    bool held[BUTTONS] = {};
    bool pressedSinceFrame[BUTTONS] = {};  // a press and release between two frames still counts

    void Note(const SDL_Event& e) {
        switch (e.type) {
            case SDL_MOUSEMOTION:
                pointerKnown = true;
                pointer = ImVec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                pointerKnown = true;
                pointer = ImVec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                const int index = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                                  : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
                if (index < 0) break;
                held[index] = e.type == SDL_MOUSEBUTTONDOWN;
                if (held[index]) pressedSinceFrame[index] = true;
                break;
            }
            default: break;
        }
    }

    void Apply(ImGuiIO& io) {
        if (!pointerKnown) return;
        io.MousePos = pointer;
        for (int i = 0; i < BUTTONS; ++i) {
            io.MouseDown[i] = held[i] || pressedSinceFrame[i];
            pressedSinceFrame[i] = false;
        }
    }
};

ImGuiOverlay::ImGuiOverlay(SdlHost& sdlHost) : host(sdlHost), context(std::make_unique<Context>()) {
    IMGUI_CHECKVERSION();
    context->imgui = ImGui::CreateContext();
    ImGui::SetCurrentContext(context->imgui);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the panel keeps no file of its own
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 6.0f;
    style.Colors[ImGuiCol_WindowBg].w = 0.92f;
    auto* window = static_cast<SDL_Window*>(host.NativeWindow());
    auto* renderer = static_cast<SDL_Renderer*>(host.NativeRenderer());
    ImGui_ImplSDL2_InitForSDLRenderer(window);
    ImGui_ImplSDLRenderer_Init(renderer);
    host.SetLayer(this);
}

ImGuiOverlay::~ImGuiOverlay() {
    host.SetLayer(nullptr);
    ImGui::SetCurrentContext(context->imgui);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context->imgui);
}

bool ImGuiOverlay::TakeEvent(const void* sdlEvent) {
    const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F1 && e.key.repeat == 0) {
        visible = !visible;
        return true;
    }
    if (!visible) return false;
    ImGui::SetCurrentContext(context->imgui);
    ImGui_ImplSDL2_ProcessEvent(&e);
    context->Note(e);
    const ImGuiIO& io = ImGui::GetIO();
    switch (e.type) {
        // Only the start of a press is kept from the game: a press the game took still ends there,
        // wherever the pointer is let go.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
        default: return false;
    }
}

void ImGuiOverlay::DrawOver() {
    if (!visible || !build) return;
    ImGui::SetCurrentContext(context->imgui);
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    context->Apply(io);
    if (fixedFrameSeconds > 0.0f) {
        io.DeltaTime = fixedFrameSeconds;
        io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    }
    ImGui::NewFrame();
    build();
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace qb
