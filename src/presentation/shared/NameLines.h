#pragma once

#include <string>

#include "rules/Defs.h"

namespace qb::presentation {

// A name set in a box `width` units wide: as it is when it fits on one line at `minSize`, otherwise a
// Japanese name in two lines (joined by a line break), at the largest size up to `maxSize` that fits.
// A line never begins with a small kana, ー, ン, ・ or closing punctuation, nor ends with an opening one;
// the break falls rather at a space, or where a word of katakana seems to end and the next to begin,
// then at the largest size, then evenly. An English name is left to break at its spaces.
std::string NameLines(const std::string& name, Defs::LANGUAGE language, float minSize, float maxSize, float width);

}  // namespace qb::presentation
