#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qb {

// What the code expects of one identifier of a text table: its name as written in the data file,
// how many values are put into its {0}, {1}, ... places, and whether it is the one text that must
// stay empty.
struct TextSlot {
    int32_t id;
    std::string_view name;
    int32_t valueCount = 0;
    bool emptyText = false;
};

// Slots are listed in identifier order, so that the identifier's value is its row.
constexpr bool SlotsInIdentifierOrder(std::span<const TextSlot> slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].id != static_cast<int32_t>(i)) return false;
    }
    return true;
}

}  // namespace qb
