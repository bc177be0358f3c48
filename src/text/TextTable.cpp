/*
 * Looks up and fills the texts of one table, with the identifier used as the index into two lists
 * of equal length, the slots and the texts.
 */
#include "text/TextTable.h"

#include <stdexcept>

#include "rules/NotImplementedError.h"

namespace qb {

TextTable::TextTable(std::string file, std::span<const TextSlot> slotList, std::vector<TextPair> textList)
    : fileName(std::move(file)), slots(slotList), texts(std::move(textList)) {
    // Equal lengths let the one range check in SlotOf cover the texts as well.
    if (texts.size() != slots.size()) {
        throw std::logic_error(fileName + ": " + std::to_string(texts.size()) + " texts for " +
                               std::to_string(slots.size()) + " identifiers");
    }
}

const TextSlot& TextTable::SlotOf(int32_t id) const {
    if (id < 0 || static_cast<size_t>(id) >= slots.size()) {
        throw NotImplementedError(fileName + ": no text for identifier " + std::to_string(id));
    }
    return slots[static_cast<size_t>(id)];
}

const std::string& TextTable::Get(int32_t id, Defs::LANGUAGE language) const {
    // Called for its range check alone; it throws before the index is used.
    SlotOf(id);
    return texts[static_cast<size_t>(id)].In(language);
}

std::string TextTable::Format(int32_t id, Defs::LANGUAGE language, std::span<const FormatValue> values) const {
    const TextSlot& slot = SlotOf(id);
    // Fill complains about too few values but ignores surplus ones, so the exact count is enforced
    // here.
    if (values.size() != static_cast<size_t>(slot.valueCount)) {
        throw std::invalid_argument(fileName + ": " + std::string(slot.name) + " takes " +
                                    std::to_string(slot.valueCount) + " values, " +
                                    std::to_string(values.size()) + " given");
    }
    return PlaceholderFormat::Fill(texts[static_cast<size_t>(id)].In(language), values);
}

}  // namespace qb
