#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/services/IClock.h"

namespace qb {

// The moment a rewarded video was last watched to its end, as it is kept under "REMOVE_AD_DATE": the
// local date and time as text, "2026/12/25 13:05:09".
struct AdRemoveDate {
    static std::string ToText(const LocalDateTime& when);
    // Nothing when the text is not a date and time in that form.
    static std::optional<LocalDateTime> FromText(const std::string& text);
    // Seconds from `from` to `to` on the local calendar (negative when `to` comes first).
    static int64_t SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);
};

}  // namespace qb
