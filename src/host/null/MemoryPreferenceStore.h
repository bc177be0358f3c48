#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "host/services/IPreferenceStore.h"

namespace qb {

// A preference store in memory for tests and tools. Like the file store, a key holds one kind of
// value: an integer key read as text gives the default, and the other way round. The options and the
// achievements are read at nearly every step of play, so the keys are hashed rather than ordered.
class MemoryPreferenceStore final : public IPreferenceStore {
public:
    bool HasKey(const std::string& key) const override { return ints.count(key) != 0 || texts.count(key) != 0; }
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const override {
        const auto it = ints.find(key);
        return it == ints.end() ? defaultValue : it->second;
    }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override {
        const auto it = texts.find(key);
        return it == texts.end() ? defaultValue : it->second;
    }
    void SetInt(const std::string& key, int32_t value) override {
        if (!texts.empty()) texts.erase(key);
        ints[key] = value;
        ++writeCount;
    }
    void SetString(const std::string& key, const std::string& value) override {
        ints.erase(key);
        texts[key] = value;
        ++writeCount;
    }
    void DeleteKey(const std::string& key) override {
        ints.erase(key);
        texts.erase(key);
        ++writeCount;
    }

    const std::unordered_map<std::string, int32_t>& Ints() const { return ints; }
    const std::unordered_map<std::string, std::string>& Texts() const { return texts; }
    // How many changes were asked for (every Set and Delete counts).
    int32_t WriteCount() const { return writeCount; }

private:
    std::unordered_map<std::string, int32_t> ints;
    std::unordered_map<std::string, std::string> texts;
    int32_t writeCount = 0;
};

}  // namespace qb
