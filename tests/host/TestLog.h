/*
 * Records log lines in the order written, each with its level, so that a test can ask for the
 * texts of one level afterwards.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/services/ILog.h"

namespace qb::test {

// Keeps every line written, for tests that check what was logged.
class TestLog final : public ILog {
public:
    struct Line {
        Level level;
        std::string text;
    };
    std::vector<Line> lines;

    // Copies the text, since a string_view may point at a buffer that ends with the call.
    void Write(Level level, std::string_view line) override { lines.push_back({level, std::string(line)}); }

    std::vector<std::string> Errors() const { return At(Level::Error); }
    std::vector<std::string> Warnings() const { return At(Level::Warning); }
    std::vector<std::string> At(Level level) const {
        std::vector<std::string> out;
        for (const Line& l : lines) {
            if (l.level == level) out.push_back(l.text);
        }
        return out;
    }
};

}  // namespace qb::test
