#pragma once

namespace qb {

// What the reward flow starts besides the lists: the tips it may show, and its sound.
class IRewardCues {
public:
    virtual ~IRewardCues() = default;
    // The reward flow after a won fight has started.
    virtual void TipsCheckReward() = 0;
    // A reward list that holds a relic has started.
    virtual void TipsCheckRelic() = 0;
    // The sound effect `fanfare`.
    virtual void PlayFanfare() = 0;
};

}  // namespace qb
