#pragma once

#include <cstdint>
#include <memory>

namespace qb {

class IEvent;
class Player;

// Where the dungeon gets the events it shows: the event rooms, the level-clear events and the last
// boss's second form. Every call makes the event (or, for an event room of kind Random, draws it from
// the event pool at this rank) and prepares it for showing: UpdateRandomValue(player, rank), then
// OnHappen(player). The caller then opens it with GameManager::EnterRandomEvent.
class IEventFactory {
public:
    virtual ~IEventFactory() = default;
    // An event room of kind Random: an event drawn now from the pool for this rank.
    virtual std::shared_ptr<IEvent> CreateRandomEvent(Player& player, int32_t rank) = 0;
    // An event room of kind Heal: a new rest event (EventHeal).
    virtual std::shared_ptr<IEvent> CreateHealEvent(Player& player, int32_t rank) = 0;
    // The informant's room: a new informant event (EventForesee).
    virtual std::shared_ptr<IEvent> CreateInfomationEvent(Player& player, int32_t rank) = 0;
    // The boss of a level other than the run's last has fallen (EventBossDefeated).
    virtual std::shared_ptr<IEvent> CreateBossDefeatedEvent(Player& player, int32_t rank) = 0;
    // The boss of the run's last level has fallen and the run is won (EventLastBossDefeatedHard).
    virtual std::shared_ptr<IEvent> CreateLastBossDefeatedHardEvent(Player& player, int32_t rank) = 0;
    // The last boss has fallen and rises again (EventLastBossSecondForm).
    virtual std::shared_ptr<IEvent> CreateLastBossSecondFormEvent(Player& player, int32_t rank) = 0;
};

}  // namespace qb
