/*
 * Checks the framing of save files from the reading side. A file is a row of messages, each made
 * of a four-byte length, a CBOR value and a CRC-32, and Next returns them one by one under a name
 * that the caller gives for error messages. Most tests build the bytes with SaveFileWriter; the
 * last frames them by hand to get a value the writer would not produce.
 */
#include "persistence/SaveFileReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "persistence/Crc32.h"
#include "persistence/SaveFileWriter.h"
#include "rules/DataFileError.h"

namespace qb {
namespace {

using ::testing::HasSubstr;

TEST(SaveFileReaderTest, TheCheckValueIsTheStandardCrc32) {
    // These nine digits are the customary test input for CRC-32, with 0xCBF43926 as the expected
    // result.
    const std::string text = "123456789";
    EXPECT_EQ(Crc32::Of(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 0xCBF43926u);
}

TEST(SaveFileReaderTest, MessagesComeBackInOrderWithTheirFraming) {
    SaveFileWriter w;
    w.Append(1000);
    w.Append({{"name", "Slime"}, {"hp", 12}});
    w.Append(nlohmann::json::array({1.5, "x", nullptr, true}));
    // 1000 is three bytes of CBOR: a length of 3 in front, the check value behind.
    EXPECT_EQ(std::vector<uint8_t>(w.Bytes().begin(), w.Bytes().begin() + 7),
              (std::vector<uint8_t>{0, 0, 0, 3, 0x19, 0x03, 0xE8}));

    SaveFileReader r(w.Bytes(), "f.dat");
    EXPECT_NO_THROW(r.ExpectVersion(1000));
    EXPECT_EQ(r.Next("b"), (nlohmann::json{{"name", "Slime"}, {"hp", 12}}));
    EXPECT_EQ(r.Next("c"), nlohmann::json::array({1.5, "x", nullptr, true}));
    EXPECT_NO_THROW(r.ExpectEnd());
    EXPECT_THAT([&] { r.Next("d"); }, ::testing::ThrowsMessage<DataFileError>("f.dat: d: missing, the file ends before it"));
}

TEST(SaveFileReaderTest, NestingIsAllowedUpToItsLimitAndRefusedPastIt) {
    // Wraps the number 0 in depth arrays, so nested(2) is [[0]].
    const auto nested = [](int depth) {
        nlohmann::json j = 0;
        for (int i = 0; i < depth; ++i) j = nlohmann::json::array({j});
        return j;
    };
    SaveFileWriter w;
    w.Append(nested(SaveFileReader::MAX_NESTING));
    // One level past the limit, in the same file, shows that the message before it is still
    // returned normally.
    w.Append(nested(SaveFileReader::MAX_NESTING + 1));
    SaveFileReader r(w.Bytes(), "f.dat");
    EXPECT_EQ(r.Next("deep"), nested(SaveFileReader::MAX_NESTING));
    EXPECT_THAT([&] { r.Next("deeper"); },
                ::testing::ThrowsMessage<DataFileError>(HasSubstr("deeper: damaged, nested deeper than 64 levels")));
}

TEST(SaveFileReaderTest, AHugeDeclaredLengthInsideAValueFailsWithoutReadingPastTheMessage) {
    // A text that claims four thousand million bytes, in a message of five.
    const std::vector<uint8_t> payload{0x7A, 0xFF, 0xFF, 0xFF, 0xFF};
    // The check value matches the payload, so the reader gets past it and the refusal has to come
    // from decoding.
    const uint32_t crc = Crc32::Of(payload.data(), payload.size());
    const std::vector<uint8_t> bytes{0,    0,    0,    5,    0x7A,
                                     0xFF, 0xFF, 0xFF, 0xFF, static_cast<uint8_t>(crc >> 24),
                                     static_cast<uint8_t>(crc >> 16), static_cast<uint8_t>(crc >> 8),
                                     static_cast<uint8_t>(crc)};
    SaveFileReader r(bytes, "f.dat");
    EXPECT_THAT([&] { r.Next("text"); },
                ::testing::ThrowsMessage<DataFileError>(HasSubstr("f.dat: text: damaged, not a readable value")));
}

}  // namespace
}  // namespace qb
