#include "host/sdl/FontLocator.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace qb {
namespace {

[[maybe_unused]] std::string Lower(std::string s) {
    std::ranges::transform(s, s.begin(), [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return s;
}

}  // namespace

std::optional<FontFace> FindInstalledFont(const std::string& family, const std::string& style) {
#ifdef __EMSCRIPTEN__
    // A page sees no installed fonts: the browser build packs the game's own.
    (void)family;
    (void)style;
    return std::nullopt;
#else
    if (!FcInit()) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<FontFace> face;
    FcChar8* file = nullptr;
    int index = 0;
    bool familyMatches = false;
    for (int i = 0;; ++i) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, i, &name) != FcResultMatch) break;
        if (Lower(reinterpret_cast<const char*>(name)) == Lower(family)) familyMatches = true;
    }
    if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        face = FontFace{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return face;
#endif
}

std::optional<FontFace> ResolveGameFont(const std::string& id, const std::string& explicitPath, const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!explicitPath.empty()) {
        if (fs::exists(explicitPath, ec)) return FontFace{explicitPath, 0};
        return std::nullopt;
    }
    if (!dataDir.empty()) {
        for (const char* ext : {".ttf", ".otf", ".ttc"}) {
            const fs::path shipped = fs::path(dataDir) / "fonts" / (id + ext);
            if (fs::exists(shipped, ec)) return FontFace{shipped.string(), 0};
        }
    }
    return FindInstalledFont(GAME_FONT_FAMILY, id == "bold" ? "Bold" : "Regular");
}

}  // namespace qb
