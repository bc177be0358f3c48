#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "host/services/ILog.h"

namespace qb::presentation {

// The log as the developers' panel shows it: every line goes on to the game's own log, and the last
// lines are kept to be read back.
class DebugLog final : public ILog {
public:
    static constexpr size_t KEPT_LINES = 300;

    explicit DebugLog(ILog& forward) : next(forward) {}

    void Write(Level level, std::string_view line) override;

    struct Line {
        Level level;
        std::string text;
    };
    const std::deque<Line>& Lines() const { return lines; }

private:
    ILog& next;
    std::deque<Line> lines;
};

}  // namespace qb::presentation
