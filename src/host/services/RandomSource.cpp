#include "host/services/RandomSource.h"

namespace qb {

RandomSource::RandomSource(std::optional<uint64_t> seedValue) {
    Seed(seedValue ? *seedValue : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}());
}

void RandomSource::Seed(uint64_t seedValue) {
    seed = seedValue;
    engine.seed(seedValue);
}

int32_t RandomSource::Range(int32_t a, int32_t b) {
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    // Rejection sampling keeps every value equally likely without relying on std::uniform_int_distribution,
    // whose results differ between standard libraries.
    // The limit is above UINT64_MAX - span, so a draw up to there is always kept: the division that
    // finds the limit is needed only for the rare draw at the very top.
    uint64_t draw = engine();
    if (draw > UINT64_MAX - span) {
        const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
        while (draw >= limit) draw = engine();
    }
    return static_cast<int32_t>(static_cast<int64_t>(a) + static_cast<int64_t>(draw % span));
}

}  // namespace qb
