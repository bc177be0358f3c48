#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qb {

// A face in a font file (a collection holds several).
struct FontFace {
    std::string path;
    int32_t index = 0;
    friend bool operator==(const FontFace&, const FontFace&) = default;
};

// The family the game's texts are drawn in, in both languages.
inline constexpr const char* GAME_FONT_FAMILY = "Noto Sans CJK JP";

// Finds an installed face by family name (and style, "Regular", "Bold") through fontconfig. Nothing
// when only a stand-in of another family would be found.
std::optional<FontFace> FindInstalledFont(const std::string& family, const std::string& style = "Regular");

// One face the game names ("Fonts/Fresca-Regular"): a file shipped with the game, and the installed
// family that stands behind it for characters the shipped file lacks (or in its place when there is none).
struct FontFaceEntry {
    std::string file;    // a file name in the font folders; empty when the game ships none
    std::string family;  // empty when no installed font stands behind it
    std::string style = "Regular";
};

// The faces and the chains of data/fonts/fonts.json. A chain is a font of the texts ("main",
// "latin", "title"): a first face, then faces for the characters it lacks.
struct FontCatalogue {
    std::map<std::string, FontFaceEntry> faces;
    std::map<std::string, std::vector<std::string>> chains;
};

// Reads fonts.json; throws std::runtime_error naming the file, the record and the field that is wrong
// (a chain naming a face that is not listed counts).
FontCatalogue LoadFontCatalogue(const std::string& path);
// The catalogue of <dataDir>/fonts/fonts.json, or when there is none the installed Noto Sans CJK JP
// as "main" (and "bold").
FontCatalogue GameFontCatalogue(const std::string& dataDir);

// One place of a chain: a file found at once, or an installed family looked up when first needed.
struct FontSlot {
    std::optional<FontFace> file;
    std::string family;
    std::string style;
    bool IsInstalled() const { return !file; }
    friend bool operator==(const FontSlot&, const FontSlot&) = default;
};

// The faces of a chain in order: each face's shipped file where one is found in the folders, else its
// installed family; then, behind all of them, the installed families of the faces that have a file, for
// a data folder whose texts hold characters beyond the shipped subsets. An unknown chain is "main"'s.
std::vector<FontSlot> ResolveFontChain(const FontCatalogue& catalogue, const std::string& chain,
                                       const std::vector<std::string>& fontDirs);

// The face of a font of the game: an explicit file (a setting) wins, then a file shipped with the game
// in <dataDir>/fonts/<id>.ttf|.otf|.ttc, then the first face of the chain of that name, then the
// installed family.
std::optional<FontFace> ResolveGameFont(const std::string& id, const std::string& explicitPath, const std::string& dataDir);

}  // namespace qb
