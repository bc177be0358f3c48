#pragma once

#include <cstddef>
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
    // Appends one message whose value is already encoded as CBOR.
    void AppendEncoded(const std::vector<uint8_t>& payload);

    // The start of a CBOR list or object of `count` entries, as nlohmann::json::to_cbor writes it, for a
    // value encoded in parts: the entries follow, each object entry as its key and then its value.
    enum class CborContainer : uint8_t { list = 0x80, object = 0xA0 };
    static void AppendCborHead(std::vector<uint8_t>& payload, CborContainer kind, size_t count);
    const std::vector<uint8_t>& Bytes() const { return bytes; }

private:
    void AppendWord(uint32_t word);
    std::vector<uint8_t> bytes;
};

}  // namespace qb
