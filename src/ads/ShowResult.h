#pragma once

#include <cstdint>
#include <string_view>

namespace qb {

// How an advertisement ended, as the video network reports it.
enum class ShowResult : int32_t { Failed = 0, Skipped = 1, Finished = 2 };

constexpr std::string_view ShowResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed: return "Failed";
        case ShowResult::Skipped: return "Skipped";
        case ShowResult::Finished: return "Finished";
    }
    return "Unknown";
}

}  // namespace qb
