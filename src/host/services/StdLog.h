#pragma once

#include <iostream>
#include <ostream>
#include <string_view>

#include "host/services/ILog.h"

namespace qb {

// Log lines on standard error (or a given stream), each with its level in front: "WARNING: ...".
class StdLog final : public ILog {
public:
    explicit StdLog(std::ostream& stream = std::cerr) : out(stream) {}
    void Write(Level level, std::string_view line) override;
    static std::string_view Prefix(Level level);

private:
    std::ostream& out;
};

}  // namespace qb
