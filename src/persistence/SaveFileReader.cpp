/*
 * Reads a save file as a row of framed messages, each a length word, a CBOR payload and a CRC-32
 * of that payload. Next takes one message from the current position, tests its frame before
 * decoding it and moves on; ExpectVersion uses Next for a number, and ExpectEnd confirms that
 * nothing is left over. Problems end in a DataFileError naming the file, and callers must ask for
 * values in stored order, since nothing in a frame says which value it holds.
 */
#include "persistence/SaveFileReader.h"

#include "persistence/Crc32.h"
#include "rules/DataFileError.h"

namespace qb {

namespace {

using Json = nlohmann::json;

// The library's own DOM builder, with a limit on how deep arrays and objects may nest: its reader
// recurses once per level, so a file of nothing but "array of one" bytes would otherwise overflow the
// stack. Refusing the event makes the reader stop at once.
class DepthLimitedBuilder {
public:
    // The true lets the library's builder throw on a parse error, which Next catches to report its
    // text.
    explicit DepthLimitedBuilder(Json& root) : builder(root, true) {}

    bool null() { return builder.null(); }
    bool boolean(bool v) { return builder.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return builder.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return builder.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return builder.number_float(v, s); }
    bool string(Json::string_t& v) { return builder.string(v); }
    bool binary(Json::binary_t& v) { return builder.binary(v); }
    // Enter comes first, so a container beyond the limit never reaches the builder.
    bool start_object(std::size_t n) { return Enter() && builder.start_object(n); }
    bool key(Json::string_t& k) { return builder.key(k); }
    bool end_object() { --depth; return builder.end_object(); }
    bool start_array(std::size_t n) { return Enter() && builder.start_array(n); }
    bool end_array() { --depth; return builder.end_array(); }
    bool parse_error(std::size_t at, const std::string& token, const nlohmann::detail::exception& ex) {
        return builder.parse_error(at, token, ex);
    }

    bool TooDeep() const { return tooDeep; }

private:
    // Counts the containers now open; the end events lower the count, so siblings do not add up
    // and only true nesting reaches the limit.
    bool Enter() {
        if (++depth <= SaveFileReader::MAX_NESTING) return true;
        tooDeep = true;
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Json> builder;
    int32_t depth = 0;
    bool tooDeep = false;
};

constexpr size_t FRAME_WORD = 4;

}  // namespace

SaveFileReader::SaveFileReader(const std::vector<uint8_t>& fileBytes, std::string name)
    : bytes(fileBytes), fileName(std::move(name)) {}

void SaveFileReader::Fail(std::string_view what, const std::string& problem) const {
    throw DataFileError({fileName + ": " + std::string(what) + ": " + problem});
}

// Most significant byte first: 00 00 01 02 gives 258. The caller must have made sure that four
// bytes are there, as no bound is tested here.
uint32_t SaveFileReader::ReadWord(size_t at) const {
    uint32_t word = 0;
    for (size_t i = 0; i < FRAME_WORD; ++i) word = (word << 8) | bytes[at + i];
    return word;
}

nlohmann::json SaveFileReader::Next(std::string_view what) {
    const size_t remaining = bytes.size() - position;
    if (remaining == 0) Fail(what, "missing, the file ends before it");
    if (remaining < FRAME_WORD)
        Fail(what, "cut short, " + std::to_string(remaining) + " bytes remain where a message length belongs");
    const uint32_t length = ReadWord(position);
    if (length > MAX_MESSAGE_BYTES)
        Fail(what, "damaged, the message length " + std::to_string(length) + " is beyond any stored value");
    // A payload of 10 bytes needs 4 + 10 + 4 = 18. Both the payload and its check word must be
    // there before either is read.
    const size_t needed = FRAME_WORD + size_t{length} + FRAME_WORD;
    if (remaining < needed)
        Fail(what, "cut short, the message needs " + std::to_string(needed) + " bytes and " +
                       std::to_string(remaining) + " remain");

    const uint8_t* payload = bytes.data() + position + FRAME_WORD;
    // A fuzzing build takes any check value, so that mutated inputs reach the decoding behind it.
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    if (Crc32::Of(payload, length) != ReadWord(position + FRAME_WORD + length))
        Fail(what, "damaged, its check value does not match its contents");
#endif

    Json value;
    DepthLimitedBuilder builder(value);
    try {
        // The final true demands that the value use up the whole payload. A refused container also
        // makes this return false, so TooDeep is asked first to give the more exact message.
        const bool whole = Json::sax_parse(payload, payload + length, &builder, Json::input_format_t::cbor, true);
        if (builder.TooDeep())
            Fail(what, "damaged, nested deeper than " + std::to_string(MAX_NESTING) + " levels");
        if (!whole) Fail(what, "damaged, not a readable value");
    } catch (const Json::exception& e) {
        Fail(what, std::string("damaged, not a readable value (") + e.what() + ")");
    }
    // Moves only after success, so position never passes the end and the subtraction that gives
    // the remaining bytes cannot wrap.
    position += needed;
    return value;
}

void SaveFileReader::ExpectVersion(int64_t expected) {
    const Json version = Next("the version");
    if (!version.is_number_integer())
        Fail("the version", std::string("expected the number ") + std::to_string(expected) + ", found " +
                                version.type_name());
    const auto found = version.get<int64_t>();
    if (found != expected)
        Fail("the version", "the file has version " + std::to_string(found) + ", this game reads " +
                                std::to_string(expected));
}

// Belongs after the last Next, as any message not yet taken counts as leftover bytes.
void SaveFileReader::ExpectEnd() const {
    const size_t remaining = bytes.size() - position;
    if (remaining != 0)
        throw DataFileError({fileName + ": damaged, " + std::to_string(remaining) +
                             " bytes follow the last value"});
}

}  // namespace qb
