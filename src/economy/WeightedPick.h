#pragma once

#include <cstdint>
#include <vector>

#include "host/services/IRandomSource.h"
#include "rules/InputWrongException.h"

namespace qb {

// The weighted walk shared by every rarity draw: x = R(0, total of the weights); walk the pool in
// order, subtracting each weight; the first candidate that brings x below 0 is the pick. One draw.
// An empty pool (or one whose weights are all 0) has nothing to pick and raises InputWrongException.
template <typename Record, typename WeightOf>
const Record& PickWeighted(IRandomSource& random, const std::vector<const Record*>& pool, WeightOf weightOf) {
    int32_t total = 0;
    for (const Record* candidate : pool) total += weightOf(*candidate);
    if (total <= 0) throw InputWrongException();
    int32_t x = random.Range(0, total);
    for (const Record* candidate : pool) {
        x -= weightOf(*candidate);
        if (x < 0) return *candidate;
    }
    throw InputWrongException();  // unreachable: x < total
}

}  // namespace qb
