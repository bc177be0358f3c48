/*
 * Raises defence by the rank, at no cost in HP, if the player's defence already reaches a
 * threshold. UpdateValue sets both numbers and has to run before the others read them.
 */
#include "events/ChoiceStoneFallBlock.h"

#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceStoneFallBlock::ChoiceStoneFallBlock(const EventContext& eventContext)
    : ChoiceBase(eventContext, ID::ChoiceStoneBlock) {}

std::string ChoiceStoneFallBlock::GetDesc() const {
    return Format(ID::ChoiceStoneBlockDamage, {conditionDef, defUpValue});
}

void ChoiceStoneFallBlock::UpdateValue(Player&, int32_t rank) {
    // Rank 3 asks for 15 defence and grants 3.
    conditionDef = DEF_PER_RANK * rank;
    defUpValue = rank;
}

bool ChoiceStoneFallBlock::IsAvailable(const Player& player) const { return player.GetDef() >= conditionDef; }

bool ChoiceStoneFallBlock::Execute(Player& player) {
    player.characterStatus.ChangeDEF(defUpValue);
    Move();
    return true;
}

}  // namespace qb
