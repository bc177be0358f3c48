#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/sdl/FontLocator.h"
#include "host/services/ILog.h"
#include "host/ui/ICanvas.h"

namespace qb {

// Where the fonts of the game are found: an explicit file (a setting) replaces every chain.
struct FontSetup {
    FontCatalogue catalogue;
    std::vector<std::string> fontDirs;  // <data>/fonts first, then the fonts the build makes
    std::string explicitPath;
};

// The game's font chains, measured and rasterized through SDL_ttf. A run of text is cut where the
// face that draws its characters changes: each character goes to the first face of the chain that has
// it. Faces are opened when first needed (an installed family is looked up through fontconfig only
// then). A small file (the game's own fonts) is opened once per size, since setting a face to another
// size empties its cache of glyphs; a large one is opened once and set to each size in turn: every open
// face of a large Japanese font holds its own copy of the shaping tables, several megabytes.
class FontSet final : public ui::ITextEngine {
public:
    FontSet(ILog& log, FontSetup setup);
    ~FontSet() override;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Opens the first face of the chain (for the start-up thread, before anything else uses the set).
    void Warm(const std::string& chain, int32_t px);

    ui::TextExtent Measure(const std::string& chain, int32_t px, std::string_view utf8) override;
    // The run in white on transparent, its baseline at Measure's ascent; null when no face opens.
    SDL_Surface* Render(const std::string& chain, int32_t px, std::string_view utf8);

    // The faces of the chain that are open so far, in order (for logs and tests).
    std::vector<FontFace> OpenFaces(const std::string& chain) const;

private:
    struct Face {
        TTF_Font* font = nullptr;
        int32_t px = 0;
        // Further opens of a small file, one per size: setting a face to another size empties its
        // cache of rendered glyphs, so a frame that alternates sizes would load every glyph again.
        std::string path;
        int index = 0;
        bool small = false;
        std::vector<std::pair<int32_t, TTF_Font*>> sized;
    };
    struct Slot {
        FontSlot where;
        Face* face = nullptr;
        bool tried = false;
    };
    struct Piece {
        Face* face;
        std::string text;
    };
    std::vector<Slot>& Chain(const std::string& chain);
    Face* Open(Slot& slot, int32_t px);
    TTF_Font* Sized(Face& face, int32_t px);
    std::vector<Piece> Split(const std::string& chain, int32_t px, std::string_view utf8);

    ILog& log;
    FontSetup setup;
    std::map<std::string, std::vector<Slot>> chains;
    std::map<std::string, std::unique_ptr<Face>> faces;  // by path and index
    std::unordered_map<std::string, ui::TextExtent> measured;
};

}  // namespace qb
