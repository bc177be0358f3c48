#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/StatusData.h"
#include "host/services/IRandomSource.h"
#include "player/Relic.h"
#include "player/StatusChange.h"
#include "rules/Catalogues.h"
#include "rules/Defs.h"

namespace qb {

// Builds the three growth options offered after a won fight. Their values come from the growth table
// of the enemy's rank and are shaped by the enemy's bias and rarity; every draw goes through the one
// random source, in the order of the steps.
class RewardFunc {
public:
    using RelicList = std::vector<std::shared_ptr<Relic>>;
    // The relics of the player of the run being played, asked at every use (a load replaces the player).
    using OwnedRelics = std::function<const RelicList&()>;
    using Options = std::vector<std::shared_ptr<StatusChange>>;

    // Options are numbered by stat, and an enemy's bias names a stat by the same number.
    static constexpr int32_t OPTION_HP = 0;
    static constexpr int32_t OPTION_ATK = 1;
    static constexpr int32_t OPTION_DEF = 2;
    static constexpr int32_t OPTION_COUNT = Defs::REWARD_CHOICE_NUM;

    RewardFunc(const StatusChangeData& growth, IRandomSource& random, OwnedRelics ownedRelics);

    // Three new growth options, in the order HP, ATK, DEF. A rank without a growth record is
    // InputWrongException.
    Options GetRewardStatusChange(int32_t rank, Defs::ENEMY_STATUS_CHANGE_TYPE statusChangeType, Defs::RARITY rarity,
                                  int32_t basicRank) const;

    // The base value of stat baseStatusType (none for any other number) plus each change times that
    // stat's additional value; HP is 0.
    static StatusData GetStatusData(const StatusChangeParameter& targetParameter, int32_t baseStatusType,
                                    int32_t HPChange, int32_t ATKChange, int32_t DEFChange);

    // One draw R(0, 100) against the rare-growth chance of the enemy's rarity.
    bool CheckRare(Defs::RARITY rarity, bool isSameType) const;
    // The rare-growth chance in percent: for the enemy's bias stat, or for the other stats.
    static int32_t RareChance(Defs::RARITY rarity, bool isSameType);

private:
    struct Option {
        StatusData status;
        Defs::RARITY rarity = Defs::RARITY::Common;
    };
    using OptionSet = std::array<Option, OPTION_COUNT>;

    void MixInAdditional(OptionSet& options, const StatusChangeParameter& record) const;
    void OfferTrades(OptionSet& options, const StatusChangeParameter& record, int32_t bias) const;
    // True when some option became rare.
    bool DrawRareGrowth(OptionSet& options, const StatusChangeParameter& record, Defs::RARITY rarity,
                        int32_t bias) const;
    void AddWarriorBonus(OptionSet& options) const;
    static void MakeRare(Option& option, const StatusChangeParameter& record, int32_t stat);

    const StatusChangeData& growth;
    IRandomSource& random;
    OwnedRelics ownedRelics;
};

}  // namespace qb
