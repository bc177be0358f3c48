#include "persistence/SaveFileWriter.h"

#include <stdexcept>

#include "persistence/Crc32.h"
#include "persistence/SaveFileReader.h"

namespace qb {

void SaveFileWriter::Append(const nlohmann::json& value) {
    const std::vector<uint8_t> payload = nlohmann::json::to_cbor(value);
    // The reader refuses longer messages, so writing one would make a file nothing can load.
    if (payload.size() > SaveFileReader::MAX_MESSAGE_BYTES)
        throw std::length_error("SaveFileWriter: a message of " + std::to_string(payload.size()) +
                                " bytes is longer than a save file allows");
    AppendWord(static_cast<uint32_t>(payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    AppendWord(Crc32::Of(payload.data(), payload.size()));
}

void SaveFileWriter::AppendWord(uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>((word >> shift) & 0xFFu));
}

}  // namespace qb
