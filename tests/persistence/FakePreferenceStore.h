/*
 * Holds integers and texts in two separate maps in memory, so code that uses preferences can run
 * without a file. A read looks only in the map of its own kind, and setting one kind leaves the
 * other untouched, so a key can exist as both. Deleting a key removes it from both maps.
 */
#pragma once

#include <map>
#include <string>

#include "host/services/IPreferenceStore.h"

namespace qb::test {

// An in-memory preference store for the tests of this folder.
class FakePreferenceStore final : public IPreferenceStore {
public:
    bool HasKey(const std::string& key) const override { return ints.contains(key) || strings.contains(key); }
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const override {
        const auto it = ints.find(key);
        return it == ints.end() ? defaultValue : it->second;
    }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override {
        const auto it = strings.find(key);
        return it == strings.end() ? defaultValue : it->second;
    }
    void SetInt(const std::string& key, int32_t value) override { ints[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { strings[key] = value; }
    void DeleteKey(const std::string& key) override {
        ints.erase(key);
        strings.erase(key);
    }

private:
    std::map<std::string, int32_t> ints;
    std::map<std::string, std::string> strings;
};

}  // namespace qb::test
