#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb::ui {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Code points of a UTF-8 text; a malformed sequence gives U+FFFD and decoding goes on after it.
std::vector<char32_t> DecodeUtf8(std::string_view text);
// The byte length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
size_t Utf8SequenceLength(unsigned char lead);
std::string EncodeUtf8(char32_t codePoint);

}  // namespace qb::ui
