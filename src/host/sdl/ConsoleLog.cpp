/*
 * Prints log lines to stderr behind a prefix for their level.
 */
#include "host/sdl/ConsoleLog.h"

#include <cstdio>
#include <string>

namespace qb {

void ConsoleLog::Write(Level level, std::string_view line) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // The copy supplies the terminating null that %s needs; a view may lack one.
    const std::string text(line);
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}

}  // namespace qb
