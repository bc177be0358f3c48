#pragma once

namespace qb {

// The option the battle's pacing reads at every step: the accelerated battle animation.
class IBattleAnimeSettings {
public:
    virtual ~IBattleAnimeSettings() = default;
    virtual bool IsBattleAnimeAccel() const = 0;
};

}  // namespace qb
