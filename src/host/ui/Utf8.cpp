/*
 * Converts between UTF-8 bytes and code points, strict when reading: each step of the decoder
 * moves at least one byte ahead, so malformed input cannot stall it.
 */
#include "host/ui/Utf8.h"

namespace qb::ui {

size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    // Continuation bytes and leads from 0xF8 up end here; the decoder tells them from ASCII by
    // their value.
    return 1;
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t len = Utf8SequenceLength(lead);
        if (len == 1) {
            out.push_back(lead < 0x80 ? char32_t{lead} : REPLACEMENT_CHARACTER);
            ++i;
            continue;
        }
        if (i + len > text.size()) {
            // Cut short: one replacement for the lead and what follows of it, then the text goes on.
            out.push_back(REPLACEMENT_CHARACTER);
            ++i;
            while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E3 81
        // 82 goes from 0x3 to 0xC1 to 0x3042, which is あ.
        char32_t cp = lead & (0x7Fu >> len);
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + k]);
            if ((cont & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cont & 0x3Fu);
        }
        // A longer form than needed is refused: C1 81 would give 0x41, a second spelling of A.
        const bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
        if (!ok || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(REPLACEMENT_CHARACTER);
            // Only the lead is passed over, so a good character after it survives: E3 41 42 gives
            // U+FFFD, A, B.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Does not check its input; code points from DecodeUtf8 are within range and never surrogates.
std::string EncodeUtf8(char32_t cp) {
    std::string out;
    const auto put = [&out](char32_t v) { out.push_back(static_cast<char>(static_cast<unsigned char>(v))); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace qb::ui
