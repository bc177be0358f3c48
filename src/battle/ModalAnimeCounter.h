#pragma once

#include <cstdint>

#include "battle/IModalAnimeCounter.h"

namespace qb {

// A plain count of running modal animations, for battles fought outside the game state machine
// (tests, tools, bots).
class ModalAnimeCounter final : public IModalAnimeCounter {
public:
    void AddModalAnime() override { ++count; }
    void RemoveModalAnime() override { --count; }
    bool IsAnimating() const override { return count > 0; }
    int32_t GetCount() const { return count; }

private:
    int32_t count = 0;
};

}  // namespace qb
