#include "persistence/SaveFileWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qb {
namespace {

using Container = SaveFileWriter::CborContainer;

// The first bytes of the JSON library's own encoding of the value, as many as the head written has.
std::vector<uint8_t> LibraryHead(const nlohmann::json& value, size_t length) {
    const std::vector<uint8_t> whole = nlohmann::json::to_cbor(value);
    return {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)};
}

TEST(SaveFileWriterTest, AContainerHeadIsWrittenAsTheJsonLibraryWritesIt) {
    // Each length at the edge of one form of the count and the next.
    for (const size_t count : {size_t{0}, size_t{1}, size_t{23}, size_t{24}, size_t{255}, size_t{256}, size_t{65535},
                               size_t{65536}}) {
        std::vector<uint8_t> listHead;
        SaveFileWriter::AppendCborHead(listHead, Container::list, count);
        EXPECT_EQ(listHead, LibraryHead(nlohmann::json(std::vector<int32_t>(count, 7)), listHead.size())) << count;

        nlohmann::json object = nlohmann::json::object();
        for (size_t i = 0; i < count; ++i) object["k" + std::to_string(i)] = 1;
        std::vector<uint8_t> objectHead;
        SaveFileWriter::AppendCborHead(objectHead, Container::object, count);
        EXPECT_EQ(objectHead, LibraryHead(object, objectHead.size())) << count;
    }
}

TEST(SaveFileWriterTest, AnEncodedMessageIsFramedLikeAValue) {
    const nlohmann::json value{{"a", 1}, {"b", {true, "x"}}};
    SaveFileWriter fromValue;
    fromValue.Append(value);
    SaveFileWriter fromBytes;
    fromBytes.AppendEncoded(nlohmann::json::to_cbor(value));
    EXPECT_EQ(fromBytes.Bytes(), fromValue.Bytes());
}

}  // namespace
}  // namespace qb
