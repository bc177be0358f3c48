#pragma once

#include "rules/Defs.h"

namespace qb {

class Player;

// The flags events leave on the adventurer for the rest of the run (Player::eventFlags, saved with the
// player). A flag is held once: adding one already there changes nothing, and removing one takes it
// away entirely.
class EventFlags {
public:
    static bool Has(const Player& player, Defs::EVENT_FLAG flag);
    static void Add(Player& player, Defs::EVENT_FLAG flag);
    static void Remove(Player& player, Defs::EVENT_FLAG flag);
};

}  // namespace qb
