#pragma once

#include <cstdint>

namespace qb {

// The number of player actions taken in the battle being fought; 0 outside a battle.
class ITurnNumberSource {
public:
    virtual ~ITurnNumberSource() = default;
    virtual int32_t GetTurnNum() const = 0;
};

}  // namespace qb
