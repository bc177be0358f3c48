#pragma once

#include "host/services/ILog.h"

namespace qb {

// Log lines on the standard error stream, one a line, with the level in front of warnings and errors.
class ConsoleLog final : public ILog {
public:
    void Write(Level level, std::string_view line) override;
};

}  // namespace qb
