#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qb {

namespace crc32_detail {
constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
inline constexpr std::array<uint32_t, 256> TABLE = MakeTable();
}  // namespace crc32_detail

// CRC-32 (the polynomial of zip and PNG, reflected 0xEDB88320), the check value of every message in a
// save file: a flipped bit in a stored number would otherwise load as a different number.
class Crc32 {
public:
    static uint32_t Of(const uint8_t* data, size_t size) {
        uint32_t crc = 0xFFFFFFFFu;
        for (size_t i = 0; i < size; ++i) crc = crc32_detail::TABLE[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
        return crc ^ 0xFFFFFFFFu;
    }
};

}  // namespace qb
