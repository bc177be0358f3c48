#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "text/TextSlot.h"
#include "text/TextTable.h"

namespace qb {

// Reads one text table file:
//   { "Texts": [ { "ID": "ChoiceLeave", "jp": "立ち去る", "en": "Leave" }, ... ] }
// and checks it against the identifiers the code knows. Every identifier needs exactly one record with
// both languages; a record with an unknown identifier, a second record for an identifier, an unknown
// field, a key given twice, a text that is not a string, an empty text, a malformed placeholder or one
// that the code does not fill (or a value the text never shows) is a problem. All problems of the file
// are collected and thrown together as one DataFileError, each naming the file, the record with its
// identifier, and the field.
class TextTableLoader {
public:
    static TextTable Load(const std::string& fileName, std::string_view json, std::span<const TextSlot> slots);

    // `fileName` is the name used in messages (the path inside the data folder).
    static TextTable LoadFile(const std::filesystem::path& path, const std::string& fileName,
                              std::span<const TextSlot> slots);
};

}  // namespace qb
