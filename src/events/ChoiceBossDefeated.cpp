/*
 * Heals the player and offers prizes drawn for the rank, which UpdateValue has to store before
 * Execute runs.
 */
#include "events/ChoiceBossDefeated.h"

#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceBossDefeated::ChoiceBossDefeated(const EventContext& eventContext) : ChoiceBase(eventContext, ID::ChoiceClear) {}

std::string ChoiceBossDefeated::GetDesc() const { return Text(ID::ChoiceClearResult); }

void ChoiceBossDefeated::UpdateValue(Player&, int32_t r) { rank = r; }

bool ChoiceBossDefeated::Execute(Player& player) {
    // Needs no look at the current HP, as the whole maximum covers any loss.
    player.ChangeHP(player.GetHPMax(), Defs::DAMAGE_TYPE::gameEvent);
    Reward(context.prizes.GetRandomObjGreat(rank, PRIZE_NUM));
    return true;
}

}  // namespace qb
