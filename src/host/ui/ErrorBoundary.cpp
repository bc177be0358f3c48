/*
 * Counts a piece of work given up on an exception and logs its message.
 */
#include "host/ui/ErrorBoundary.h"

#include <string>

namespace qb::ui {

void ErrorBoundary::Report(std::string_view what, const std::exception& e) const {
    ++abandoned;
    std::string line = "Abandoned ";
    line += what;
    line += ": ";
    line += e.what();
    log.Error(line);
}

}  // namespace qb::ui
