/*
 * Walks a text byte by byte and recognises places such as {0}, either to list them or to replace
 * them with values. Both walks share the reading of one place and the message for a stray closing
 * brace, so they agree on what is malformed; listing returns the problem, filling throws it. No
 * byte of a multi-byte UTF-8 character equals a brace, so Japanese text passes through untouched.
 */
#include "text/PlaceholderFormat.h"

#include <stdexcept>

namespace qb {

namespace {

constexpr size_t MAX_INDEX_DIGITS = 6;
constexpr size_t SNIPPET_LIMIT = 12;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text from `at` up to the first closing brace, cut short on anything that is not plain ASCII so
// that a message never splits a Japanese character.
std::string Snippet(std::string_view text, size_t at) {
    size_t end = at + 1;
    while (end < text.size() && end - at < SNIPPET_LIMIT && static_cast<unsigned char>(text[end]) < 0x80 &&
           text[end] != '\n') {
        ++end;
        // The brace is already counted here, so "{x} gold" gives "{x}".
        if (text[end - 1] == '}') break;
    }
    return std::string(text.substr(at, end - at));
}

// One place starting at the opening brace `at`: its index and the position after the closing brace,
// or a problem.
struct Place {
    // Index and next are meaningful only while problem is empty.
    int32_t index = -1;
    size_t next = 0;
    std::string problem;
};

Place ReadPlace(std::string_view text, size_t at) {
    Place place;
    size_t pos = at + 1;
    int32_t index = 0;
    // At most six digits are taken, so the index stays at or below 999999 and cannot overflow.
    // With a seventh digit the loop stops on it, and as it is not a closing brace the place is
    // reported as bad.
    while (pos < text.size() && IsDigit(text[pos]) && pos - at <= MAX_INDEX_DIGITS) {
        index = index * 10 + (text[pos] - '0');
        ++pos;
    }
    const bool hasDigits = pos > at + 1;
    if (!hasDigits || pos >= text.size() || text[pos] != '}') {
        place.problem = "bad placeholder \"" + Snippet(text, at) + "\" at byte " + std::to_string(at) +
                        ", expected {0}, {1}, ...";
        return place;
    }
    place.index = index;
    place.next = pos + 1;
    return place;
}

std::string StrayClose(size_t at) {
    return "stray \"}\" at byte " + std::to_string(at) + ", a brace may only close a placeholder like {0}";
}

}  // namespace

PlaceholderFormat::Scan PlaceholderFormat::Read(std::string_view text) {
    Scan scan;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '}') {
            // Indices found so far stay in the scan, so a caller must look at problem first.
            scan.problem = StrayClose(pos);
            return scan;
        }
        if (text[pos] != '{') {
            ++pos;
            continue;
        }
        const Place place = ReadPlace(text, pos);
        if (!place.problem.empty()) {
            scan.problem = place.problem;
            return scan;
        }
        scan.indices.push_back(place.index);
        pos = place.next;
    }
    return scan;
}

std::string PlaceholderFormat::Fill(std::string_view text, std::span<const FormatValue> values) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '}') throw std::invalid_argument(StrayClose(pos));
        if (text[pos] != '{') {
            out += text[pos++];
            continue;
        }
        const Place place = ReadPlace(text, pos);
        if (!place.problem.empty()) throw std::invalid_argument(place.problem);
        if (static_cast<size_t>(place.index) >= values.size()) {
            throw std::invalid_argument("placeholder {" + std::to_string(place.index) + "} but only " +
                                        std::to_string(values.size()) + " values were given");
        }
        // The value goes straight to the output and is not scanned again, so a brace inside a name
        // stays as it is.
        out += values[static_cast<size_t>(place.index)].Text();
        pos = place.next;
    }
    return out;
}

}  // namespace qb
