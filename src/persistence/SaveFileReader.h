#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace qb {

// Reads the messages of a save file (see SaveFileWriter) one after the other. Every problem is thrown
// as a DataFileError whose one message names the file, the value being read and what is wrong
// ("SaveData/AutoSave.dat: the player: cut short, the message needs 412 bytes and 37 remain").
class SaveFileReader {
public:
    // No message of ours comes near this; a larger length field is damage, not data.
    static constexpr size_t MAX_MESSAGE_BYTES = 16u * 1024u * 1024u;
    // Deeper nesting than any stored object has; refused before it can exhaust the stack.
    static constexpr int32_t MAX_NESTING = 64;

    SaveFileReader(const std::vector<uint8_t>& fileBytes, std::string fileName);

    // The next message's value; `what` names it in a problem ("the version", "the player").
    nlohmann::json Next(std::string_view what);
    // The first message, which must be the integer `expected`.
    void ExpectVersion(int64_t expected);
    // Fails when bytes remain after the last message.
    void ExpectEnd() const;

    [[noreturn]] void Fail(std::string_view what, const std::string& problem) const;
    const std::string& FileName() const { return fileName; }

private:
    uint32_t ReadWord(size_t at) const;

    const std::vector<uint8_t>& bytes;
    std::string fileName;
    size_t position = 0;
};

}  // namespace qb
