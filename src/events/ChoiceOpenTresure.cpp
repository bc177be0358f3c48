/*
 * Settles the chest with one draw that leads to either a reward or a fight. UpdateValue stores the
 * rank and the maniac flag; the text and Execute both get their odds from MimicRate, which reads
 * that flag.
 */
#include "events/ChoiceOpenTresure.h"

#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceOpenTresure::ChoiceOpenTresure(const EventContext& eventContext)
    : ChoiceBase(eventContext, ID::ChoiceOpenTreasure) {}

std::string ChoiceOpenTresure::GetDesc() const {
    return Format(ID::ChoiceOpenTreasureResult, {100 - MimicRate(), MimicRate()});
}

void ChoiceOpenTresure::UpdateValue(Player&, int32_t r) {
    rank = r;
    isManiac = IsManiacEvent();
}

// The chest's draw is made for every job, the rogue's included.
bool ChoiceOpenTresure::Execute(Player& player) {
    const int32_t a = context.random.Range(0, 100);
    // At the rate of 15, a draw of 14 brings the mimic and 15 the treasure; a rogue gets the
    // treasure either way.
    if (player.GetJob() == Defs::JOB_TYPE::rogue || a >= MimicRate()) {
        Reward(context.prizes.GetRandomObjGood(rank + 1, PRIZE_NUM));
    } else {
        context.game.EnterBattleState(context.enemies.CreateEnemy(Defs::ENEMYS::Mimic, rank));
    }
    return true;
}

}  // namespace qb
