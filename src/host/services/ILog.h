#pragma once

#include <string_view>

namespace qb {

// Plain diagnostic lines ("[StatisticsManager] ...", "Data Loaded"); they carry no behaviour.
class ILog {
public:
    enum class Level { Info, Warning, Error };
    virtual ~ILog() = default;
    virtual void Write(Level level, std::string_view line) = 0;

    void Info(std::string_view line) { Write(Level::Info, line); }
    void Warning(std::string_view line) { Write(Level::Warning, line); }
    void Error(std::string_view line) { Write(Level::Error, line); }
};

}  // namespace qb
