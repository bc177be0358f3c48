#include "host/sdl/GlyphCoverage.h"

#include <SDL_ttf.h>

#include <set>
#include <stdexcept>

#include "host/ui/RichText.h"
#include "host/ui/Utf8.h"

namespace qb {

std::vector<MissingGlyph> FindMissingGlyphs(const FontFace& face, const std::vector<std::string>& texts) {
    const bool started = TTF_WasInit() == 0;
    if (started && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), 16, face.index);
    if (!font) {
        if (started) TTF_Quit();
        throw std::runtime_error("cannot open the font " + face.path + ": " + TTF_GetError());
    }
    std::vector<MissingGlyph> missing;
    for (size_t i = 0; i < texts.size(); ++i) {
        std::set<char32_t> reported;
        for (const char32_t c : ui::DecodeUtf8(ui::StripRichText(texts[i]))) {
            if (c == U'\n' || c == U'\r' || c == U'\t') continue;
            const bool invalid = c == ui::REPLACEMENT_CHARACTER;
            if ((invalid || !TTF_GlyphIsProvided32(font, c)) && reported.insert(c).second) missing.push_back({i, c});
        }
    }
    TTF_CloseFont(font);
    if (started) TTF_Quit();
    return missing;
}

}  // namespace qb
