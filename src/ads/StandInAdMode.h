#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qb {

// How the desktop's stand-in networks behave, a setting for trying every path of the pacing: every ad
// ready and shown, none ever ready, or every ad reported ready but failing when shown.
enum class StandInAdMode : int32_t { ready = 0, none = 1, fail = 2 };

constexpr std::optional<StandInAdMode> StandInAdModeFromName(std::string_view name) {
    if (name == "ready") return StandInAdMode::ready;
    if (name == "none") return StandInAdMode::none;
    if (name == "fail") return StandInAdMode::fail;
    return std::nullopt;
}

}  // namespace qb
