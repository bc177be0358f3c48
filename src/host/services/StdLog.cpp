/*
 * Writes each log line behind its level's prefix and flushes at once, so no finished line waits in
 * the buffer.
 */
#include "host/services/StdLog.h"

namespace qb {

std::string_view StdLog::Prefix(Level level) {
    switch (level) {
        case Level::Info: return "INFO: ";
        case Level::Warning: return "WARNING: ";
        case Level::Error: return "ERROR: ";
    }
    return "LOG: ";
}

void StdLog::Write(Level level, std::string_view line) {
    out << Prefix(level) << line << '\n';
    out.flush();
}

}  // namespace qb
