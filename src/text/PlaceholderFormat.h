#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// One value put into a text: a number in plain decimal or a text (an enemy's name) as it is.
class FormatValue {
public:
    FormatValue(int32_t number) : text(std::to_string(number)) {}  // NOLINT: implicit on purpose
    FormatValue(std::string_view value) : text(value) {}           // NOLINT
    FormatValue(const std::string& value) : text(value) {}         // NOLINT
    FormatValue(const char* value) : text(value) {}                // NOLINT

    const std::string& Text() const { return text; }

private:
    std::string text;
};

// The numbered places of a text: "{0}" is the first value, "{1}" the second. A brace is only ever part
// of such a place; the texts carry no literal braces, so a text reads the same whether or not values
// are put into it.
class PlaceholderFormat {
public:
    struct Scan {
        std::vector<int32_t> indices;  // every place, in reading order
        std::string problem;           // empty when the text is well formed
    };

    static Scan Read(std::string_view text);

    // Puts values[n] at every "{n}". Throws std::invalid_argument for a malformed text or a place with
    // no value.
    static std::string Fill(std::string_view text, std::span<const FormatValue> values);
};

}  // namespace qb
