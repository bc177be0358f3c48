#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace qb {

class GameManager;
class IEventFactory;
class Player;

// What entering a room hands its work to: the game state machine and, for event rooms, the events.
struct DungeonEventContext {
    GameManager& gameManager;
    IEventFactory& events;
};

// A room of the dungeon. Everything it holds is decided when it is made; entering it starts the phase
// that belongs to it.
class IDungeonEvent {
public:
    virtual ~IDungeonEvent() = default;
    // Run when the adventurer enters the room.
    virtual void DoEvent(Player& player, const DungeonEventContext& context) = 0;
    // The stored form: member "kind" (the class name) and the room's own members.
    virtual nlohmann::json ToJson() const = 0;
};

// The rooms of one position, left to right.
using DungeonEventList = std::vector<std::shared_ptr<IDungeonEvent>>;

}  // namespace qb
