/*
 * Writes a local date and time as fixed-width text, reads such text back, and measures the seconds
 * between two moments. Reading checks the length and separators before it parses each number
 * against its range. Differences come from turning both moments into seconds since 1970 with no
 * time zone applied, so a changed local clock changes the result.
 */
#include "ads/AdRemoveDate.h"

#include <charconv>
#include <cstdio>

namespace qb {

namespace {

// Days since 1970-01-01 of a date on the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years run from March here, which puts the leap day last in the year.
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // 25 December has month index 9: (153 * 9 + 2) / 5 = 275, plus 24 gives day 299 counted from 1
    // March.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int64_t SecondsOf(const LocalDateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

bool ReadNumber(const std::string& text, size_t at, size_t digits, int32_t low, int32_t high, int32_t& out) {
    if (at + digits > text.size()) return false;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + digits, out);
    // from_chars stops at the first non-digit, so "1a" parses as 1 and only the comparison of
    // `end` rejects it.
    return error == std::errc{} && end == first + digits && out >= low && out <= high;
}

}  // namespace

std::string AdRemoveDate::ToText(const LocalDateTime& when) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %02d:%02d:%02d", when.year, when.month, when.day, when.hour,
                  when.minute, when.second);
    return buffer;
}

std::optional<LocalDateTime> AdRemoveDate::FromText(const std::string& text) {
    if (text.size() != 19 || text[4] != '/' || text[7] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    LocalDateTime t;
    const bool ok = ReadNumber(text, 0, 4, 1, 9999, t.year) && ReadNumber(text, 5, 2, 1, 12, t.month) &&
                    ReadNumber(text, 8, 2, 1, 31, t.day) && ReadNumber(text, 11, 2, 0, 23, t.hour) &&
                    ReadNumber(text, 14, 2, 0, 59, t.minute) && ReadNumber(text, 17, 2, 0, 60, t.second);
    if (!ok) return std::nullopt;
    return t;
}

int64_t AdRemoveDate::SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
    return SecondsOf(to) - SecondsOf(from);
}

}  // namespace qb
