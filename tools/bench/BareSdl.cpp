// The yardstick for the game's start-up: the least an SDL2 program does to show one text in a window.
// It opens a window and a renderer, draws one line with the game's font, prints "first-frame" when that
// is on screen, then waits for events for the given seconds and quits.
//
//   bench_bare_sdl [--software] [--idle SECONDS]
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// With QB_TRACE_STARTUP=1, the milliseconds since the program was loaded at each stage, as the game
// writes its own, so that the two start-ups can be set side by side.
const auto LOADED = std::chrono::steady_clock::now();
void Trace(const char* stage) {
    static const bool on = [] {
        const char* v = std::getenv("QB_TRACE_STARTUP");
        return v && *v && *v != '0';
    }();
    if (!on) return;
    std::fprintf(stderr, "[Startup] %-28s %8.1f ms\n", stage,
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - LOADED).count());
}

std::string FindFont(int& index) {
    std::string path;
    FcInit();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK JP:style=Regular"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    bool software = false;
    double idle = 0.0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--software") == 0) software = true;
        if (std::strcmp(argv[i], "--idle") == 0 && i + 1 < argc) idle = std::atof(argv[++i]);
    }
    Trace("program starts");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    Trace("video and SDL_ttf started");
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    Trace("window made");
    SDL_Renderer* renderer = software ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    Trace("renderer made");
    int index = 0;
    const std::string fontPath = FindFont(index);
    Trace("font found (fontconfig)");
    TTF_Font* font = TTF_OpenFontIndex(fontPath.c_str(), 32, index);
    Trace("font open");
    if (!window || !renderer || !font) return 1;

    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, "Quendrabask クエンドラバスク", SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    const SDL_Rect where{40, 40, surface->w, surface->h};
    SDL_FreeSurface(surface);
    SDL_SetRenderDrawColor(renderer, 26, 30, 42, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    Trace("first frame drawn");
    SDL_RenderPresent(renderer);
    Trace("first frame shown");
    std::fputs("first-frame\n", stdout);
    std::fflush(stdout);

    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(idle * 1000.0);
    SDL_Event e;
    bool running = true;
    while (running && SDL_GetTicks64() < end) {
        if (SDL_WaitEventTimeout(&e, static_cast<int>(end - SDL_GetTicks64()))) {
            if (e.type == SDL_QUIT) running = false;
        }
    }
    SDL_DestroyTexture(texture);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
