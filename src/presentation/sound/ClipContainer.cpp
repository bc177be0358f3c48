/*
 * Turns a JSON text into two fixed-size tables of clip names and looks names up by enum value.
 * Load reads the whole file and hands it to Parse, which runs ReadList once per table. Faults
 * inside the object are gathered in one shared list and thrown together, so a single run reports
 * them all and no half-filled container gets out.
 */
#include "presentation/sound/ClipContainer.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "rules/DataFileError.h"

namespace qb {

namespace {

// GetClip returns a reference, so its fallback must outlive the call; a local string would dangle.
const std::string NO_CLIP;

// A clip is a file in the sound folder: its name may not reach outside it.
bool IsSafeName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (const char c : name) {
        // Capitals, dots and slashes fail, so neither "../x" nor "a.wav" passes.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Reports faults in `problems` instead of throwing. A faulty entry stays empty in the result,
// which is harmless because Parse discards both tables once anything was reported.
template <size_t N>
std::array<std::string, N> ReadList(const nlohmann::json& root, std::string_view file, const char* field,
                                    std::vector<std::string>& problems) {
    std::array<std::string, N> out;
    const std::string where = std::string(file) + ": " + field;
    const auto it = root.find(field);
    if (it == root.end()) {
        problems.push_back(where + ": missing, expected a list of " + std::to_string(N) + " clip names");
        return out;
    }
    if (!it->is_array() || it->size() != N) {
        problems.push_back(where + ": " + (it->is_array() ? std::to_string(it->size()) + " entries" : "not a list") +
                           ", expected " + std::to_string(N) + " clip names");
        return out;
    }
    for (size_t i = 0; i < N; ++i) {
        const nlohmann::json& entry = (*it)[i];
        const std::string place = where + "[" + std::to_string(i) + "]";
        if (!entry.is_string()) {
            problems.push_back(place + ": " + entry.dump() + ", expected a clip name");
            continue;
        }
        const std::string name = entry.get<std::string>();
        // Entry 0 belongs to `none` and must be the empty string, which IsSafeName would refuse,
        // so it is checked apart.
        if (i == 0) {
            if (!name.empty()) problems.push_back(place + ": \"" + name + "\", expected \"\" (none plays nothing)");
            continue;
        }
        if (!IsSafeName(name)) {
            problems.push_back(place + ": \"" + name + "\", expected a name of a-z, 0-9, _ and -");
            continue;
        }
        out[i] = name;
    }
    return out;
}

}  // namespace

ClipContainer::ClipContainer(std::array<std::string, SE_COUNT> se, std::array<std::string, BGM_COUNT> bgm)
    : clipsSE(std::move(se)), clipsBGM(std::move(bgm)) {}

ClipContainer ClipContainer::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataFileError({file.string() + ": cannot be opened"});
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(file.filename().string(), text.str());
}

ClipContainer ClipContainer::Parse(std::string_view fileName, std::string_view text) {
    // The `false` turns parse exceptions off: bad syntax gives a discarded value and ends in the
    // same DataFileError as a non-object.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        throw DataFileError({std::string(fileName) + ": not a JSON object"});
    std::vector<std::string> problems;
    auto se = ReadList<SE_COUNT>(root, fileName, "clipsSE", problems);
    auto bgm = ReadList<BGM_COUNT>(root, fileName, "clipsBGM", problems);
    // A misspelt key is reported twice, as missing by ReadList and as unknown here.
    for (const auto& [key, value] : root.items()) {
        if (key != "clipsSE" && key != "clipsBGM")
            problems.push_back(std::string(fileName) + ": " + key + ": unknown field, expected clipsSE and clipsBGM");
    }
    if (!problems.empty()) throw DataFileError(std::move(problems));
    return ClipContainer(std::move(se), std::move(bgm));
}

const std::string& ClipContainer::GetClip(SE se) const {
    // A negative value becomes a huge index in this cast, so one comparison covers both ends.
    const auto index = static_cast<size_t>(se);
    return index < clipsSE.size() ? clipsSE[index] : NO_CLIP;
}

const std::string& ClipContainer::GetClip(BGM bgm) const {
    const auto index = static_cast<size_t>(bgm);
    return index < clipsBGM.size() ? clipsBGM[index] : NO_CLIP;
}

}  // namespace qb
