#include "host/sdl/ImGuiOverlay.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <cfloat>

namespace qb {

struct ImGuiOverlay::Context {
    ImGuiContext* imgui = nullptr;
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
