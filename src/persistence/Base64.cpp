/*
 * Converts bytes to base64 text and back, three bytes to four letters at a time, through a 24-bit
 * group. Encode indexes the alphabet directly, while Decode uses a reverse table built from it at
 * compile time and gives up at the first fault.
 */
#include "persistence/Base64.h"

#include <array>

namespace qb {

namespace {
constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeValues() {
    std::array<int8_t, 256> values{};
    // -1 marks a character outside the alphabet. '=' is one of them, so Decode refuses a pad
    // anywhere but at the end.
    for (auto& v : values) v = -1;
    for (size_t i = 0; i < ALPHABET.size(); ++i) values[static_cast<uint8_t>(ALPHABET[i])] = static_cast<int8_t>(i);
    return values;
}
constexpr std::array<int8_t, 256> VALUES = MakeValues();
}  // namespace

std::string Base64::Encode(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        // Missing bytes count as zero bits. The single byte 77 gives the sextets 19 and 16, so the
        // text is "TQ==".
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (left > 1 ? uint32_t{bytes[i + 1]} << 8 : 0u) |
                               (left > 2 ? uint32_t{bytes[i + 2]} : 0u);
        out += ALPHABET[(group >> 18) & 63u];
        out += ALPHABET[(group >> 12) & 63u];
        out += left > 1 ? ALPHABET[(group >> 6) & 63u] : '=';
        out += left > 2 ? ALPHABET[group & 63u] : '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        size_t pads = 0;
        // Only the last group may be padded, with one '=' for two bytes or two for one byte.
        if (last && text[i + 3] == '=') pads = text[i + 2] == '=' ? 2 : 1;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (k >= 4 - pads) continue;
            const int8_t v = VALUES[static_cast<uint8_t>(c)];
            if (v < 0) return std::nullopt;
            group |= static_cast<uint32_t>(v) << (18 - 6 * k);
        }
        // The casts keep the low eight bits of each shift. "TR==" also yields 77 here, but its
        // leftover bits are not zero, so the check below refuses it.
        out.push_back(static_cast<uint8_t>(group >> 16));
        if (pads < 2) out.push_back(static_cast<uint8_t>(group >> 8));
        if (pads < 1) out.push_back(static_cast<uint8_t>(group));
        // Canonical form: the bits a pad leaves over are zero.
        if ((pads == 1 && (group & 0xFFu) != 0) || (pads == 2 && (group & 0xFFFFu) != 0)) return std::nullopt;
    }
    return out;
}

}  // namespace qb
