#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rules/Defs.h"
#include "text/PlaceholderFormat.h"
#include "text/TextPair.h"
#include "text/TextSlot.h"

namespace qb {

// One checked text table: a text in both languages for every identifier of its slot list, found by
// the identifier's value. Made by TextTableLoader, which guarantees that every row exists and that
// every text has exactly the places its slot names.
class TextTable {
public:
    TextTable(std::string fileName, std::span<const TextSlot> slots, std::vector<TextPair> texts);

    const std::string& FileName() const { return fileName; }
    std::span<const TextSlot> Slots() const { return slots; }
    const std::vector<TextPair>& Texts() const { return texts; }

    // The text of identifier `id` in `language`; an identifier outside the table is a not-implemented
    // error naming the table.
    const std::string& Get(int32_t id, Defs::LANGUAGE language) const;

    // The same text with its places filled. The number of values must be the slot's.
    std::string Format(int32_t id, Defs::LANGUAGE language, std::span<const FormatValue> values) const;

private:
    const TextSlot& SlotOf(int32_t id) const;

    std::string fileName;
    std::span<const TextSlot> slots;
    std::vector<TextPair> texts;
};

}  // namespace qb
