/*
 * Turns font names into font files. LoadFontCatalogue checks a catalogue file and yields faces and
 * chains, with GameFontCatalogue supplying a built-in set when there is no such file.
 * ResolveFontChain turns one chain into ordered slots; a slot without a file names an installed
 * family that is still to be looked up. ResolveGameFont settles on a single face instead and ends
 * at FindInstalledFont. No results are kept between calls, so callers that ask often should hold
 * on to them.
 */
#include "host/sdl/FontLocator.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace qb {
namespace {

namespace fs = std::filesystem;

// The browser build leaves out the only caller, hence maybe_unused. The cast matters because
// tolower is undefined for negative char values, which UTF-8 bytes can be.
[[maybe_unused]] std::string Lower(std::string s) {
    std::ranges::transform(s, s.begin(), [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return s;
}

// An absent optional field reads as empty, but a field of the wrong type throws even when it is
// optional.
std::string Text(const nlohmann::json& record, const char* field, const std::string& where, bool required) {
    const auto it = record.find(field);
    if (it == record.end()) {
        if (required) throw std::runtime_error(where + ": the field \"" + field + "\" is missing");
        return {};
    }
    if (!it->is_string()) throw std::runtime_error(where + ": the field \"" + field + "\" is not a text");
    return it->get<std::string>();
}

// Earlier folders win. The index is 0, so a collection found here gives its first face.
std::optional<FontFace> FindFile(const std::string& file, const std::vector<std::string>& dirs) {
    if (file.empty()) return std::nullopt;
    std::error_code ec;
    for (const std::string& dir : dirs) {
        if (dir.empty()) continue;
        const fs::path p = fs::path(dir) / file;
        if (fs::is_regular_file(p, ec)) return FontFace{p.string(), 0};
    }
    return std::nullopt;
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
    // Fontconfig expects both substitutions on a pattern before it is matched.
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
    // FcFontMatch returns the nearest font, which may belong to another family, so the match
    // counts only if one of its names equals the wanted one, ignoring case. A font can carry
    // several family names, and the loop runs until fontconfig has no further one. If only DejaVu
    // Sans is installed, asking for Noto Sans CJK JP still gives a match, but familyMatches stays
    // false and the result is empty.
    for (int i = 0;; ++i) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, i, &name) != FcResultMatch) break;
        if (Lower(reinterpret_cast<const char*>(name)) == Lower(family)) familyMatches = true;
    }
    if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The file string belongs to the match, so it is copied before the match is destroyed.
        face = FontFace{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return face;
#endif
}

FontCatalogue LoadFontCatalogue(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    // Parsing without exceptions lets a syntax error be reported below with the path in the
    // message.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw std::runtime_error(path + ": not a JSON object");
    FontCatalogue out;
    const auto faces = json.find("Faces");
    if (faces == json.end() || !faces->is_object()) throw std::runtime_error(path + ": \"Faces\" is missing or not an object");
    for (const auto& [name, record] : faces->items()) {
        const std::string where = path + ": face \"" + name + "\"";
        if (!record.is_object()) throw std::runtime_error(where + " is not an object");
        FontFaceEntry entry;
        entry.file = Text(record, "File", where, true);
        entry.family = Text(record, "Family", where, false);
        entry.style = Text(record, "Style", where, false);
        if (entry.style.empty()) entry.style = "Regular";
        // A plain name keeps the lookup inside the font folders, as FindFile appends it to each
        // folder unchecked.
        if (entry.file.find('/') != std::string::npos || entry.file.find('\\') != std::string::npos || entry.file == "..") {
            throw std::runtime_error(where + ": \"File\" must be a plain file name, not \"" + entry.file + "\"");
        }
        if (entry.file.empty() && entry.family.empty()) throw std::runtime_error(where + ": neither \"File\" nor \"Family\" is given");
        out.faces.emplace(name, std::move(entry));
    }
    const auto chains = json.find("Chains");
    if (chains == json.end() || !chains->is_object()) throw std::runtime_error(path + ": \"Chains\" is missing or not an object");
    for (const auto& [name, list] : chains->items()) {
        const std::string where = path + ": chain \"" + name + "\"";
        if (!list.is_array() || list.empty()) throw std::runtime_error(where + " is not a list of faces");
        std::vector<std::string> names;
        for (const auto& face : list) {
            if (!face.is_string()) throw std::runtime_error(where + " holds something other than a face name");
            // This needs the faces read first. It also guarantees that every chain of a loaded
            // catalogue can be resolved, since ResolveFontChain uses at(), which throws on an
            // unknown face.
            if (!out.faces.contains(face.get<std::string>())) {
                throw std::runtime_error(where + ": the face \"" + face.get<std::string>() + "\" is not in \"Faces\"");
            }
            names.push_back(face.get<std::string>());
        }
        out.chains.emplace(name, std::move(names));
    }
    if (!out.chains.contains("main")) throw std::runtime_error(path + ": the chain \"main\" is missing");
    return out;
}

FontCatalogue GameFontCatalogue(const std::string& dataDir) {
    if (!dataDir.empty()) {
        const fs::path file = fs::path(dataDir) / "fonts" / "fonts.json";
        std::error_code ec;
        // A catalogue that exists but is faulty throws from here; the built-in one replaces only
        // an absent file.
        if (fs::exists(file, ec)) return LoadFontCatalogue(file.string());
    }
    FontCatalogue out;
    out.faces["Fonts/NotoSansCJKjp-Regular"] = {"", GAME_FONT_FAMILY, "Regular"};
    out.faces["Fonts/NotoSansCJKjp-Bold"] = {"", GAME_FONT_FAMILY, "Bold"};
    out.chains["main"] = {"Fonts/NotoSansCJKjp-Regular"};
    out.chains["bold"] = {"Fonts/NotoSansCJKjp-Bold", "Fonts/NotoSansCJKjp-Regular"};
    return out;
}

std::vector<FontSlot> ResolveFontChain(const FontCatalogue& catalogue, const std::string& chain,
                                       const std::vector<std::string>& fontDirs) {
    auto it = catalogue.chains.find(chain);
    if (it == catalogue.chains.end()) it = catalogue.chains.find("main");
    std::vector<FontSlot> slots;
    if (it == catalogue.chains.end()) return slots;
    // Two chain entries may lead to the same place. A slot equal in file, family and style is
    // added once, at its earliest position.
    const auto add = [&slots](FontSlot slot) {
        if (std::ranges::find(slots, slot) == slots.end()) slots.push_back(std::move(slot));
    };
    // Families of faces whose file was found wait here until the whole chain is placed. If face A
    // has a.ttf and family X, and face B has only family Y, the slots are a.ttf, Y, X.
    std::vector<const FontFaceEntry*> behind;
    for (const std::string& name : it->second) {
        const FontFaceEntry& entry = catalogue.faces.at(name);
        if (std::optional<FontFace> file = FindFile(entry.file, fontDirs)) {
            add({std::move(file), entry.family, entry.style});
            if (!entry.family.empty()) behind.push_back(&entry);
        } else if (!entry.family.empty()) {
            add({std::nullopt, entry.family, entry.style});
        }
    }
    for (const FontFaceEntry* entry : behind) add({std::nullopt, entry->family, entry->style});
    return slots;
}

std::optional<FontFace> ResolveGameFont(const std::string& id, const std::string& explicitPath, const std::string& dataDir) {
    std::error_code ec;
    // An explicit path that does not exist gives nothing; the search does not go on to the shipped
    // or installed fonts.
    if (!explicitPath.empty()) {
        if (fs::exists(explicitPath, ec)) return FontFace{explicitPath, 0};
        return std::nullopt;
    }
    if (!dataDir.empty()) {
        // The order decides between files of the same id: main.ttf is taken before main.otf.
        for (const char* ext : {".ttf", ".otf", ".ttc"}) {
            const fs::path shipped = fs::path(dataDir) / "fonts" / (id + ext);
            if (fs::exists(shipped, ec)) return FontFace{shipped.string(), 0};
        }
        const fs::path catalogue = fs::path(dataDir) / "fonts" / "fonts.json";
        if (fs::exists(catalogue, ec)) {
            const std::vector<FontSlot> slots =
                ResolveFontChain(LoadFontCatalogue(catalogue.string()), id, {(fs::path(dataDir) / "fonts").string()});
            // Only a first slot with a file is used. When it names just a family, the search goes
            // on to the game's own family below.
            if (!slots.empty() && slots.front().file) return slots.front().file;
        }
    }
    return FindInstalledFont(GAME_FONT_FAMILY, id == "bold" ? "Bold" : "Regular");
}

}  // namespace qb
