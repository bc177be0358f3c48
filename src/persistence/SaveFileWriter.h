#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace qb {

// Builds the bytes of a save file: a sequence of self-contained messages, each one value encoded as
// CBOR, framed by its length in front and its CRC-32 behind (both 32-bit, big-endian). The run files
// and the history file share this framing; what the values are is their owners' business.
class SaveFileWriter {
public:
    // Appends one message holding the value.
    void Append(const nlohmann::json& value);
    const std::vector<uint8_t>& Bytes() const { return bytes; }

private:
    void AppendWord(uint32_t word);
    std::vector<uint8_t> bytes;
};

}  // namespace qb
