#pragma once

namespace qb {

// The walking animation played on every move.
class IDungeonAdvanceEffect {
public:
    virtual ~IDungeonAdvanceEffect() = default;
    virtual void SetAnime() = 0;
};

}  // namespace qb
