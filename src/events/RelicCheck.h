#pragma once

#include "rules/Defs.h"

namespace qb {

class Character;

// Whether a character holds a relic, asked by the events that need or reward one.
class RelicCheck {
public:
    static bool Holds(const Character& character, Defs::RELICS relic);
};

}  // namespace qb
