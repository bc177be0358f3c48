#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/DataFileError.h"

namespace qb::RecordLookup {

// The catalogue record a restored object points at again. A position outside the catalogue means the
// stored run and the catalogue do not belong together; the load is refused with both named.
template <typename Record>
const Record& At(const std::vector<Record>& list, int32_t position, std::string_view owner,
                 std::string_view catalogue) {
    if (position < 0 || static_cast<size_t>(position) >= list.size())
        throw DataFileError({std::string(owner) + ".id: position " + std::to_string(position) + " is outside " +
                             std::string(catalogue) + " (" + std::to_string(list.size()) + " records)"});
    return list[static_cast<size_t>(position)];
}

}  // namespace qb::RecordLookup
