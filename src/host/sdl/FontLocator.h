#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qb {

// A face in a font file (a collection holds several).
struct FontFace {
    std::string path;
    int32_t index = 0;
};

// The family the game's texts are drawn in, in both languages.
inline constexpr const char* GAME_FONT_FAMILY = "Noto Sans CJK JP";

// Finds an installed face by family name (and style, "Regular", "Bold") through fontconfig. Nothing
// when only a stand-in of another family would be found.
std::optional<FontFace> FindInstalledFont(const std::string& family, const std::string& style = "Regular");

// The face of a font of the game: an explicit file (a setting) wins, then a file shipped with the game
// in <dataDir>/fonts/<id>.ttf|.otf|.ttc, then the installed family.
std::optional<FontFace> ResolveGameFont(const std::string& id, const std::string& explicitPath, const std::string& dataDir);

}  // namespace qb
