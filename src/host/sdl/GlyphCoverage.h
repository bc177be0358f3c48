#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/sdl/FontLocator.h"

namespace qb {

// A code point of a text that the font does not draw (it would show as a missing-glyph box).
struct MissingGlyph {
    size_t text = 0;        // index of the text in the list checked
    char32_t codePoint = 0;
};

// Checks that the face provides every code point of the texts, rich-text tags taken out and line
// breaks and tabs left aside. A malformed UTF-8 sequence counts as missing (U+FFFD). Throws
// std::runtime_error when the font cannot be opened.
std::vector<MissingGlyph> FindMissingGlyphs(const FontFace& face, const std::vector<std::string>& texts);
// The same for a chain of faces: a code point is missing when no face of the chain has it.
std::vector<MissingGlyph> FindMissingGlyphs(const std::vector<FontFace>& chain, const std::vector<std::string>& texts);

}  // namespace qb
