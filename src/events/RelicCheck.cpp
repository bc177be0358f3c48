/*
 * Answers from the character's own relic list, which RelicFunc searches for the relic.
 */
#include "events/RelicCheck.h"


#include "battle/Character.h"
#include "player/RelicFunc.h"

namespace qb {

bool RelicCheck::Holds(const Character& character, Defs::RELICS relic) {
    return RelicFunc::Holds(character.GetCharacterRelics(), relic);
}

}  // namespace qb
