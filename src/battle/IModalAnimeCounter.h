#pragma once

namespace qb {

// The count of running modal animations kept by the game state machine; while it is above zero the
// fight, skill and door buttons refuse.
class IModalAnimeCounter {
public:
    virtual ~IModalAnimeCounter() = default;
    virtual void AddModalAnime() = 0;
    virtual void RemoveModalAnime() = 0;
    virtual bool IsAnimating() const = 0;
};

}  // namespace qb
