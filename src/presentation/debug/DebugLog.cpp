/*
 * Hands each line to the wrapped log first, then keeps a copy, dropping the oldest.
 */
#include "presentation/debug/DebugLog.h"

namespace qb::presentation {

void DebugLog::Write(Level level, std::string_view line) {
    next.Write(level, line);
    lines.push_back({level, std::string(line)});
    while (lines.size() > KEPT_LINES) lines.pop_front();
}

}  // namespace qb::presentation
