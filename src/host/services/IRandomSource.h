#pragma once

#include <cstdint>

namespace qb {

// The one uniform source behind every rule draw. Range(a, b) is R(a, b): a whole number from a to
// b - 1; when b <= a there is nothing to choose and the answer is a.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    virtual int32_t Range(int32_t a, int32_t b) = 0;
};

}  // namespace qb
