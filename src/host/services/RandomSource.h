#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "host/services/IRandomSource.h"

namespace qb {

// The game's random source: unpredictable unless a seed is given, then the same seed gives the same
// draws on every machine (the distribution is our own, not the standard library's, which may differ).
class RandomSource final : public IRandomSource {
public:
    explicit RandomSource(std::optional<uint64_t> seed = std::nullopt);

    int32_t Range(int32_t a, int32_t b) override;
    void Seed(uint64_t seed);
    uint64_t GetSeed() const { return seed; }

private:
    uint64_t seed = 0;
    std::mt19937_64 engine;
};

}  // namespace qb
