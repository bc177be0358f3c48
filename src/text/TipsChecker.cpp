/*
 * Picks which tip, if any, a moment of a run offers and hands it to TipsManager::ShowTips. Dungeon
 * tips are matched by level and position, battle and reward tips are taken in sequence, and the
 * others follow from the call itself. No progress is kept here: the sequences move on only once
 * the manager has recorded a tip as shown.
 */
#include "text/TipsChecker.h"

#include <algorithm>
#include <iterator>

#include "rules/Defs.h"

namespace qb {

namespace {

using TipsID = TipsManager::TipsID;

struct DungeonTip {
    int32_t level;
    int32_t position;
    TipsID tip;
};

// The walk through the first two levels of a normal run.
constexpr DungeonTip NORMAL_DUNGEON_TIPS[] = {
    {0, 4, TipsID::basic_rank},        {0, 6, TipsID::basic_boss1},          {0, 8, TipsID::basic_save},
    {0, 12, TipsID::basic_boss2},      {1, 1, TipsID::advanced_element},     {1, 5, TipsID::advanced_config_elem},
    {1, 9, TipsID::basic_enemy_info},
};

// Hard and maniac runs greet the player once, after the first room.
constexpr DungeonTip GREETING_TIP = {0, 1, TipsID::basic_hard};

// The array order is the order of display: with only basic_battle1 recorded, the next battle
// offers basic_battle2.
constexpr TipsID BATTLE_TIPS[] = {TipsID::basic_battle1, TipsID::basic_battle2, TipsID::basic_battle3,
                                  TipsID::basic_battle4};
constexpr TipsID REWARD_TIPS[] = {TipsID::basic_reward, TipsID::basic_items, TipsID::basic_longtap};

constexpr int32_t BLESSED_MANIAC_LEVEL = Defs::MANIAC_LEVEL_MAX;

bool IsGreetingRoom(int32_t level, int32_t position) {
    return level == GREETING_TIP.level && position == GREETING_TIP.position;
}

}  // namespace

void TipsChecker::TipsCheckGameStart() { tips.ShowTips(TipsID::basic_choise); }

void TipsChecker::TipsCheckDungeon(int32_t dungeonLevel, int32_t dungeonPosition) {
    const Defs::DIFFICULTY_TYPE difficulty = player.GetDifficulty();
    // The tourist who braves the deepest maniac level is blessed instead of greeted.
    if (difficulty == Defs::DIFFICULTY_TYPE::maniac && player.GetManiacLevel() == BLESSED_MANIAC_LEVEL &&
        player.GetJob() == Defs::JOB_TYPE::tourist) {
        // The return below stands outside this test, so such a run gets no tip in its other rooms,
        // and room (0, 1) does not go on to offer basic_hard as well.
        if (IsGreetingRoom(dungeonLevel, dungeonPosition)) tips.ShowTips(TipsID::bless_maniac10);
        return;
    }
    if (difficulty == Defs::DIFFICULTY_TYPE::normal) {
        for (const DungeonTip& row : NORMAL_DUNGEON_TIPS) {
            if (row.level == dungeonLevel && row.position == dungeonPosition) tips.ShowTips(row.tip);
        }
        return;
    }
    if (IsGreetingRoom(dungeonLevel, dungeonPosition)) tips.ShowTips(GREETING_TIP.tip);
}

void TipsChecker::ShowFirstNotShown(std::span<const TipsID> sequence) {
    // At most one tip is offered per call. A tip that ShowTips could not record is found again
    // next time.
    const auto it = std::ranges::find_if(sequence, [this](TipsID id) { return !tips.IsShown(id); });
    if (it != sequence.end()) tips.ShowTips(*it);
}

void TipsChecker::TipsCheckBattle() { ShowFirstNotShown(BATTLE_TIPS); }

void TipsChecker::TipsCheckReward() { ShowFirstNotShown(REWARD_TIPS); }

void TipsChecker::TipsCheckRelic() { tips.ShowTips(TipsID::basic_relic); }

void TipsChecker::NotifyContinue() {
    if (player.GetDifficulty() != Defs::DIFFICULTY_TYPE::normal) return;
    // The third call offers notify_continue again, and ShowTips drops it as already shown.
    tips.ShowTips(tips.IsShown(TipsID::basic_continue) ? TipsID::notify_continue : TipsID::basic_continue);
}

}  // namespace qb
