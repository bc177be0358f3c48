#include "events/ChoiceGetRustyTreasureGood.h"

#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceGetRustyTreasureGood::ChoiceGetRustyTreasureGood(const EventContext& eventContext)
    : ChoiceBase(eventContext, ID::ChoiceSwordPlay) {}

std::string ChoiceGetRustyTreasureGood::GetDesc() const { return Format(ID::ChoiceSwordTreasure, {conditionAtk}); }

void ChoiceGetRustyTreasureGood::UpdateValue(Player&, int32_t r) {
    conditionAtk = 8 * r;
    rank = r;
}

bool ChoiceGetRustyTreasureGood::IsAvailable(const Player& player) const {
    return player.GetAtk() >= conditionAtk;
}

bool ChoiceGetRustyTreasureGood::Execute(Player&) {
    Reward(context.prizes.GetRandomObjGood(rank, 1));
    return true;
}

}  // namespace qb
