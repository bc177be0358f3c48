#pragma once

#include <cstdint>
#include <string>

namespace qb {

// The growth table for one enemy rank; rank r sits at position r - 1 of StatusChangeData.
struct StatusChangeParameter {
    std::string Name;  // not read by any rule
    int32_t HPBaseValue = 0;
    int32_t ATKBaseValue = 0;
    int32_t DEFBaseValue = 0;
    int32_t HPAdditionalValue = 0;
    int32_t ATKAdditionalValue = 0;
    int32_t DEFAdditionalValue = 0;
};

}  // namespace qb
