/*
 * Reads and edits the flag list that the player owns; nothing is stored here.
 */
#include "events/EventFlags.h"

#include <algorithm>

#include "player/Player.h"

namespace qb {

bool EventFlags::Has(const Player& player, Defs::EVENT_FLAG flag) { return player.HasEventFlag(flag); }

void EventFlags::Add(Player& player, Defs::EVENT_FLAG flag) {
    if (!Has(player, flag)) player.GetEventFlags().push_back(flag);
}

// Erasing a flag the player does not have leaves the list unchanged.
void EventFlags::Remove(Player& player, Defs::EVENT_FLAG flag) { std::erase(player.GetEventFlags(), flag); }

}  // namespace qb
