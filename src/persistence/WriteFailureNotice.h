#pragma once

#include <cstdint>
#include <string>

namespace qb {

// The last run file or history file that could not be written (or deleted), kept until a screen has shown it. A
// failed write never stops the game; this is how the player learns of it later.
class WriteFailureNotice {
public:
    void Report(const std::string& fileName, const std::string& reason) {
        lastFile = fileName;
        lastReason = reason;
        ++failures;
    }
    bool HasNotice() const { return failures > 0; }
    const std::string& FileName() const { return lastFile; }
    const std::string& Reason() const { return lastReason; }
    // Failures since the notice was last cleared.
    int32_t Failures() const { return failures; }
    // One line for a screen or the log: "SaveData/History.dat: could not be written: ...".
    std::string Message() const { return HasNotice() ? lastFile + ": " + lastReason : ""; }
    // A screen has shown the notice.
    void Clear() {
        lastFile.clear();
        lastReason.clear();
        failures = 0;
    }

private:
    std::string lastFile;
    std::string lastReason;
    int32_t failures = 0;
};

}  // namespace qb
