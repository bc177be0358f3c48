#pragma once

namespace qb {

// The return to walking, as the owner of a phase ends it (the reward flow, the shop, an event).
class IMoveStateEntry {
public:
    virtual ~IMoveStateEntry() = default;
    virtual void EnterMoveState() = 0;
};

}  // namespace qb
