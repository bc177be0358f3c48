// The yardstick for the browser build's start-up: the least an SDL2 page does to show one text, built
// with the same libraries and options as the game. It opens a window and a renderer, draws one line with
// the font file it is given, marks the first frame for the page (Module.qbFirstFrame) and then idles.
//
//   bare.js [FONT FILE]
#include <SDL.h>
#include <SDL_ttf.h>
#include <emscripten.h>

namespace {

void Idle() {}

}  // namespace

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!window || !renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 26, 30, 42, 255);
    SDL_RenderClear(renderer);
    TTF_Font* font = argc > 1 ? TTF_OpenFont(argv[1], 32) : nullptr;
    if (font) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, "Quendrabask クエンドラバスク", SDL_Color{255, 255, 255, 255});
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        const SDL_Rect where{40, 40, surface->w, surface->h};
        SDL_FreeSurface(surface);
        SDL_RenderCopy(renderer, texture, nullptr, &where);
    }
    SDL_RenderPresent(renderer);
    EM_ASM({
        Module["qbFirstFrame"] = performance.now();
        if (Module["qbOnFirstFrame"]) Module["qbOnFirstFrame"]();
    });
    emscripten_set_main_loop(Idle, 0, true);
    return 0;
}
