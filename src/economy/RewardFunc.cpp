/*
 * Turns the growth record of an enemy's rank into three stat options. GetRewardStatusChange starts
 * with one plain option per stat and, for a biased enemy of rank 2 or more, runs the mix-in, the
 * trades and the rare growth over them in turn. Each of these steps replaces the whole status of
 * an option it changes, so a later step discards what an earlier one put there. The warrior bonus
 * adds to the status instead and must come last, or it could be overwritten.
 */
#include "economy/RewardFunc.h"

#include <algorithm>
#include <iterator>

#include "player/RelicFunc.h"
#include "rules/NotImplementedError.h"

namespace qb {

namespace {

// Chances and bonuses, as thresholds on one draw R(0, 100).
constexpr int32_t RICH_RANK_FROM = 4;        // from this rank one option may become a small gain of all three stats
constexpr int32_t RICH_OPTION_BELOW = 50;
constexpr int32_t TRADE_BELOW = 50;          // a trade of the other stats for the bias stat
constexpr int32_t DOUBLE_TRADE_BELOW = 60;   // the same trade, doubled
constexpr int32_t RARE_CHANGE = 2;           // a rare option gains base + 2 x additional of its stat
constexpr int32_t WARRIOR_BONUS_BELOW = 30;
constexpr int32_t WARRIOR_BONUS_HP = 3;
constexpr int32_t WARRIOR_BONUS_ATK = 1;
constexpr int32_t WARRIOR_BONUS_DEF = 1;

struct RareChanceRow {
    Defs::RARITY rarity;
    int32_t biasStat;
    int32_t otherStat;
};
// Percent chances, found by rarity and not by row order. For a Rare enemy biased to ATK, the ATK
// option turns rare on draws 0-39, and HP and DEF each on 0-4; a chance of 0 never succeeds.
constexpr RareChanceRow RARE_CHANCES[] = {
    {Defs::RARITY::Common, 4, 0},
    {Defs::RARITY::UnCommon, 15, 0},
    {Defs::RARITY::Rare, 40, 5},
    {Defs::RARITY::Special, 75, 75},
};

// [c]: 1 when the condition holds, else 0.
constexpr int32_t Indicator(bool c) { return c ? 1 : 0; }

}  // namespace

RewardFunc::RewardFunc(const StatusChangeData& growthData, IRandomSource& randomSource, OwnedRelics owned)
    : growth(growthData), random(randomSource), ownedRelics(std::move(owned)) {}

StatusData RewardFunc::GetStatusData(const StatusChangeParameter& targetParameter, int32_t baseStatusType,
                                     int32_t HPChange, int32_t ATKChange, int32_t DEFChange) {
    const StatusChangeParameter& p = targetParameter;
    return StatusData((baseStatusType == OPTION_HP ? p.HPBaseValue : 0) + HPChange * p.HPAdditionalValue, 0,
                      (baseStatusType == OPTION_ATK ? p.ATKBaseValue : 0) + ATKChange * p.ATKAdditionalValue,
                      (baseStatusType == OPTION_DEF ? p.DEFBaseValue : 0) + DEFChange * p.DEFAdditionalValue);
}

int32_t RewardFunc::RareChance(Defs::RARITY rarity, bool isSameType) {
    const auto it = std::ranges::find(RARE_CHANCES, rarity, &RareChanceRow::rarity);
    if (it == std::end(RARE_CHANCES)) throw NotImplementedError("RewardFunc::RareChance: no row for this rarity");
    return isSameType ? it->biasStat : it->otherStat;
}

bool RewardFunc::CheckRare(Defs::RARITY rarity, bool isSameType) const {
    // Looked up before drawing, so a rarity without a row throws without using a random number.
    const int32_t chance = RareChance(rarity, isSameType);
    return random.Range(0, 100) < chance;
}

RewardFunc::Options RewardFunc::GetRewardStatusChange(int32_t rank, Defs::ENEMY_STATUS_CHANGE_TYPE statusChangeType,
                                                      Defs::RARITY rarity, int32_t basicRank) const {
    const StatusChangeParameter& record = growth.ForRank(rank);
    OptionSet options;
    for (int32_t i = 0; i < OPTION_COUNT; ++i) options[static_cast<size_t>(i)].status = GetStatusData(record, i, 0, 0, 0);

    // For rank 1 or a balanced enemy the plain options stand, and only the warrior bonus can still
    // change them.
    if (rank >= 2 && statusChangeType != Defs::ENEMY_STATUS_CHANGE_TYPE::Balanced) {
        const int32_t bias = static_cast<int32_t>(statusChangeType);
        if (rank >= RICH_RANK_FROM) MixInAdditional(options, record);
        OfferTrades(options, record, bias);
        const bool anyRare = DrawRareGrowth(options, record, rarity, bias);
        // An enemy drawn above its room's rank always leaves one rare option.
        if (!anyRare && rank > basicRank) {
            const int32_t i = random.Range(0, OPTION_COUNT);
            MakeRare(options[static_cast<size_t>(i)], record, i);
        }
    }
    AddWarriorBonus(options);

    Options result;
    for (const Option& option : options)
        result.push_back(std::make_shared<StatusChange>(option.status, 0, option.rarity));
    return result;
}

void RewardFunc::MixInAdditional(OptionSet& options, const StatusChangeParameter& record) const {
    if (random.Range(0, 100) >= RICH_OPTION_BELOW) return;
    // Half the time, one option picked evenly loses its base value and gives the additional value
    // of all three stats instead.
    const int32_t i = random.Range(0, OPTION_COUNT);
    options[static_cast<size_t>(i)].status =
        StatusData(record.HPAdditionalValue, 0, record.ATKAdditionalValue, record.DEFAdditionalValue);
}

void RewardFunc::OfferTrades(OptionSet& options, const StatusChangeParameter& record, int32_t bias) const {
    for (int32_t i = 0; i < OPTION_COUNT; ++i) {
        if (i == bias) continue;
        const int32_t r = random.Range(0, 100);
        // 0-49 is a single trade (50%), 50-59 a double one (10%), and 60-99 leaves the option
        // alone. With bias ATK and i at HP, a draw of 55 gives the changes -2, 2, 0: the HP option
        // now offers the ATK base plus twice the ATK additional value, and costs twice the HP
        // additional value.
        const int32_t factor = r < TRADE_BELOW ? 1 : r < DOUBLE_TRADE_BELOW ? 2 : 0;
        if (factor == 0) continue;
        options[static_cast<size_t>(i)].status =
            GetStatusData(record, bias, -factor * Indicator(i == OPTION_HP),
                          factor * (Indicator(bias == OPTION_ATK) - Indicator(i == OPTION_ATK)),
                          factor * (Indicator(bias == OPTION_DEF) - Indicator(i == OPTION_DEF)));
    }
}

bool RewardFunc::DrawRareGrowth(OptionSet& options, const StatusChangeParameter& record, Defs::RARITY rarity,
                                int32_t bias) const {
    bool anyRare = false;
    for (int32_t i = 0; i < OPTION_COUNT; ++i) {
        // Each option takes its own draw, even at a chance of 0, so none, one or several may turn
        // rare. A rare option grows its own stat, which undoes a trade made there.
        if (!CheckRare(rarity, i == bias)) continue;
        MakeRare(options[static_cast<size_t>(i)], record, i);
        anyRare = true;
    }
    return anyRare;
}

void RewardFunc::MakeRare(Option& option, const StatusChangeParameter& record, int32_t stat) {
    option.status = GetStatusData(record, stat, RARE_CHANGE * Indicator(stat == OPTION_HP),
                                  RARE_CHANGE * Indicator(stat == OPTION_ATK), RARE_CHANGE * Indicator(stat == OPTION_DEF));
    option.rarity = Defs::RARITY::Rare;
}

void RewardFunc::AddWarriorBonus(OptionSet& options) const {
    // Without the relic the chance is not drawn at all. With it, 30 draws in 100 pass, and then
    // each option draws the stat to raise, which need not be the one it already grows.
    if (!RelicFunc::Holds(ownedRelics(), Defs::RELICS::warrior) || random.Range(0, 100) >= WARRIOR_BONUS_BELOW) return;
    for (Option& option : options) {
        switch (random.Range(0, OPTION_COUNT)) {
            case OPTION_HP: option.status.HPMax += WARRIOR_BONUS_HP; break;
            case OPTION_ATK: option.status.ATK += WARRIOR_BONUS_ATK; break;
            default: option.status.DEF += WARRIOR_BONUS_DEF; break;
        }
    }
}

}  // namespace qb
