/*
 * Keeps log lines in memory in the order they were written, each with its level, and answers
 * queries by scanning that list from the start. Lines, At, Errors and Warnings return copies that
 * stay as they are, while Entries hands out the live list.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/services/ILog.h"

namespace qb {

// Records every log line so tests can check what was reported.
class MemoryLog final : public ILog {
public:
    struct Entry {
        Level level;
        std::string line;
    };

    // The view is copied into an owned string, so the caller's text need not outlive the call.
    void Write(Level level, std::string_view line) override { entries.push_back({level, std::string(line)}); }

    // Later writes and Clear show through this reference and can invalidate iterators into it.
    const std::vector<Entry>& Entries() const { return entries; }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.line);
        return out;
    }
    bool Contains(std::string_view part) const {
        // The match is case-sensitive and within a single line; an empty part matches as soon as
        // one line exists.
        for (const auto& e : entries)
            if (e.line.find(part) != std::string::npos) return true;
        return false;
    }
    // The lines of one level, in order.
    std::vector<std::string> At(Level level) const {
        std::vector<std::string> out;
        for (const auto& e : entries)
            if (e.level == level) out.push_back(e.line);
        return out;
    }
    std::vector<std::string> Errors() const { return At(Level::Error); }
    std::vector<std::string> Warnings() const { return At(Level::Warning); }
    int32_t Count(Level level) const {
        int32_t n = 0;
        for (const auto& e : entries) n += e.level == level ? 1 : 0;
        return n;
    }
    void Clear() { entries.clear(); }

private:
    std::vector<Entry> entries;
};

}  // namespace qb
