#pragma once

#include <cstdint>

namespace qb {

// The achievement component (TrophyManager) as reporters see it. The achievement list lives here so
// that every reporting rule can name it; TrophyManager takes it over as its own Achievements.
class IAchievementComponent {
public:
    enum class Achievements : int32_t {
        FirstClear = 0,
        HardClear = 1,
        Clear10Times = 2,
        TouristHardClear = 3,
        Maniac1Clear = 4,
        Maniac3Clear = 5,
        Maniac10Clear = 6,
        Life1Clear = 7,
        UseNoMoney = 8,
        MuchDamage = 9,
        MuchBlock = 10,
        FastClear = 11,
        MuchMoney = 12,
        Stable = 13,
        Death100Times = 14,
        DefeatedByDarkLord = 15,
        DefeatRank8 = 16,
        NoUseLastElixir = 17,
        NoEquip = 18,
        FirstDeath = 19,
        NoDamage = 20,
        CrazyPower = 21,
        FourCard = 22,
        GroundZero = 23,
        WinInParalyze = 24,
    };

    virtual ~IAchievementComponent() = default;
    // The one entry point of achievement reports.
    virtual void ProceedAchievement(Achievements id, int32_t val) = 0;
    // One more clear in the streak of hard or maniac clears without a death.
    virtual void CountUpStable() = 0;
};

}  // namespace qb
