#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

// Catalogue fixtures for tests: the minimal set in tests/data/minimal, the broken files in
// tests/data/broken, and throw-away copies of the minimal set with one change applied.
namespace qb::testing {

inline const std::filesystem::path MINIMAL_DIR = std::filesystem::path(QB_TEST_DATA_DIR) / "minimal";
inline const std::filesystem::path BROKEN_DIR = std::filesystem::path(QB_TEST_DATA_DIR) / "broken";

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) ADD_FAILURE() << "cannot open " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string MinimalText(std::string_view resource) {
    return ReadText(MINIMAL_DIR / (std::string(resource) + ".json"));
}

// The text with a JSON patch applied (RFC 6902: [{"op": "replace", "path": "/EnemyParameterList/0/HP", ...}]).
inline std::string Patched(const std::string& text, std::string_view patch) {
    return nlohmann::json::parse(text).patch(nlohmann::json::parse(patch)).dump(1);
}

// One-operation JSON patches; value is JSON text ("5", R"("ten")", "[]").
inline std::string Replace(const std::string& path, std::string_view value) {
    return nlohmann::json::array({{{"op", "replace"}, {"path", path}, {"value", nlohmann::json::parse(value)}}}).dump();
}
inline std::string Add(const std::string& path, std::string_view value) {
    return nlohmann::json::array({{{"op", "add"}, {"path", path}, {"value", nlohmann::json::parse(value)}}}).dump();
}
inline std::string Remove(const std::string& path) {
    return nlohmann::json::array({{{"op", "remove"}, {"path", path}}}).dump();
}
// Several patches applied one after the other.
inline std::string Joined(std::initializer_list<std::string> patches) {
    nlohmann::json all = nlohmann::json::array();
    for (const auto& patch : patches)
        for (const auto& op : nlohmann::json::parse(patch)) all.push_back(op);
    return all.dump();
}

// A copy of the minimal set in a fresh temporary folder, removed again at the end of the test.
class CatalogueFolder {
public:
    CatalogueFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               ("qb_" + std::string(test->test_suite_name()) + "_" + test->name() + "_" + std::to_string(getpid()) +
                "_" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        for (const auto& entry : std::filesystem::directory_iterator(MINIMAL_DIR))
            std::filesystem::copy_file(entry.path(), path / entry.path().filename());
    }
    ~CatalogueFolder() { std::filesystem::remove_all(path); }
    CatalogueFolder(const CatalogueFolder&) = delete;
    CatalogueFolder& operator=(const CatalogueFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    void Patch(std::string_view resource, std::string_view patch) {
        const auto file = path / (std::string(resource) + ".json");
        const std::string text = Patched(ReadText(file), patch);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    void Remove(std::string_view resource) { std::filesystem::remove(path / (std::string(resource) + ".json")); }

    // Adds the data files the game reads beside the catalogues, as shipped: the text tables, the effect
    // texts and the achievement identifiers.
    void AddShippedOtherFiles() {
        const std::filesystem::path shipped(QB_DATA_DIR);
        std::filesystem::copy(shipped / "text", path / "text", std::filesystem::copy_options::recursive);
        for (const char* file : {"EffectText.json", "achievements.json"})
            std::filesystem::copy_file(shipped / file, path / file);
    }
    // Any file of the folder by its path inside it ("text/GameString.json"), patched or overwritten.
    void PatchFile(const std::string& file, std::string_view patch) {
        const std::string text = Patched(ReadText(path / file), patch);
        Write(file, text);
    }
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(path / file, std::ios::binary | std::ios::trunc) << text;
    }

private:
    static inline int counter = 0;
    std::filesystem::path path;
};

}  // namespace qb::testing
