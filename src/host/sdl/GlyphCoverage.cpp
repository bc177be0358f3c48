/*
 * Finds the characters of texts that no font of a chain can draw. The single-face form passes a
 * chain of one; the other opens every face, decodes each text without its tags and asks the fonts
 * about each code point. SDL_ttf is stopped again only when it was started here.
 */
#include "host/sdl/GlyphCoverage.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "host/ui/RichText.h"
#include "host/ui/Utf8.h"

namespace qb {

std::vector<MissingGlyph> FindMissingGlyphs(const FontFace& face, const std::vector<std::string>& texts) {
    return FindMissingGlyphs(std::vector<FontFace>{face}, texts);
}

std::vector<MissingGlyph> FindMissingGlyphs(const std::vector<FontFace>& chain, const std::vector<std::string>& texts) {
    const bool started = TTF_WasInit() == 0;
    if (started && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    std::vector<TTF_Font*> fonts;
    const auto closeAll = [&] {
        for (TTF_Font* f : fonts) TTF_CloseFont(f);
        if (started) TTF_Quit();
    };
    for (const FontFace& face : chain) {
        TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), 16, face.index);
        if (!font) {
            // The message is copied before closeAll, whose SDL calls could replace it.
            const std::string error = TTF_GetError();
            closeAll();
            throw std::runtime_error("cannot open the font " + face.path + ": " + error);
        }
        fonts.push_back(font);
    }
    std::vector<MissingGlyph> missing;
    for (size_t i = 0; i < texts.size(); ++i) {
        // A fresh set for each text: a character missing twice in one text gives one entry,
        // missing in two texts it gives two.
        std::set<char32_t> reported;
        for (const char32_t c : ui::DecodeUtf8(ui::StripRichText(texts[i]))) {
            if (c == U'\n' || c == U'\r' || c == U'\t') continue;
            const bool invalid = c == ui::REPLACEMENT_CHARACTER;
            const bool drawn = !invalid && std::ranges::any_of(fonts, [c](TTF_Font* f) { return TTF_GlyphIsProvided32(f, c) != 0; });
            if (!drawn && reported.insert(c).second) missing.push_back({i, c});
        }
    }
    closeAll();
    return missing;
}

}  // namespace qb
