/*
 * Raises maximum HP by an amount UpdateValue derives from the rank, so the description and the
 * gain agree.
 */
#include "events/ChoiceExercise.h"

#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceExercise::ChoiceExercise(const EventContext& eventContext) : ChoiceBase(eventContext, ID::ChoiceRelax) {}

std::string ChoiceExercise::GetDesc() const { return Format(ID::ChoiceHPMaxUp, {valueHP}); }

// Rank 3 gives 6.
void ChoiceExercise::UpdateValue(Player&, int32_t rank) { valueHP = HP_MAX_PER_RANK * rank; }

bool ChoiceExercise::Execute(Player& player) {
    player.ChangeHPMax(valueHP);
    Move();
    return true;
}

}  // namespace qb
