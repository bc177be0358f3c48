#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// The standard base64 alphabet with '=' padding, for binary files carried inside a JSON text.
class Base64 {
public:
    static std::string Encode(const std::vector<uint8_t>& bytes);
    // Nothing when the text is not canonical base64 (a wrong letter, a missing pad, a cut-short group).
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace qb
