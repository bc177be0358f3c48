#include "events/RelicCheck.h"

#include <algorithm>

#include "battle/Character.h"
#include "player/Relic.h"

namespace qb {

bool RelicCheck::Holds(const Character& character, Defs::RELICS relic) {
    return std::ranges::any_of(character.GetCharacterRelics(),
                               [relic](const auto& held) { return held && held->GetRelicID() == relic; });
}

}  // namespace qb
