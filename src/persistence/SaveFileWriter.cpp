#include "persistence/SaveFileWriter.h"

#include <stdexcept>

#include "persistence/Crc32.h"
#include "persistence/SaveFileReader.h"

namespace qb {

void SaveFileWriter::Append(const nlohmann::json& value) { AppendEncoded(nlohmann::json::to_cbor(value)); }

void SaveFileWriter::AppendEncoded(const std::vector<uint8_t>& payload) {
    // The reader refuses longer messages, so writing one would make a file nothing can load.
    if (payload.size() > SaveFileReader::MAX_MESSAGE_BYTES)
        throw std::length_error("SaveFileWriter: a message of " + std::to_string(payload.size()) +
                                " bytes is longer than a save file allows");
    AppendWord(static_cast<uint32_t>(payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    AppendWord(Crc32::Of(payload.data(), payload.size()));
}

void SaveFileWriter::AppendCborHead(std::vector<uint8_t>& payload, CborContainer kind, size_t count) {
    // Up to 23 entries the count is in the first byte; beyond, the first byte says how many bytes of
    // count follow (1, 2, 4 or 8, big-endian).
    constexpr uint8_t IN_FIRST_BYTE_MAX = 0x17;
    constexpr uint8_t ONE_BYTE_FOLLOWS = 0x18;
    const auto first = static_cast<uint8_t>(kind);
    if (count <= IN_FIRST_BYTE_MAX) {
        payload.push_back(static_cast<uint8_t>(first + count));
        return;
    }
    int32_t bytes = 8;
    uint8_t extra = 3;
    if (count <= 0xFFu) {
        bytes = 1;
        extra = 0;
    } else if (count <= 0xFFFFu) {
        bytes = 2;
        extra = 1;
    } else if (count <= 0xFFFFFFFFu) {
        bytes = 4;
        extra = 2;
    }
    payload.push_back(static_cast<uint8_t>(first + ONE_BYTE_FOLLOWS + extra));
    for (int32_t shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        payload.push_back(static_cast<uint8_t>((static_cast<uint64_t>(count) >> shift) & 0xFFu));
}

void SaveFileWriter::AppendWord(uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>((word >> shift) & 0xFFu));
}

}  // namespace qb
