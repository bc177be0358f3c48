#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/IChoice.h"

namespace qb {

class Player;

// A random event: a title, a description and its choices in display order. Shown by preparing it
// (UpdateRandomValue), announcing it (OnHappen) and handing it to GameManager::EnterRandomEvent.
class IEvent {
public:
    using ChoiceList = std::vector<std::shared_ptr<IChoice>>;

    virtual ~IEvent() = default;

    virtual std::string GetName() const = 0;
    virtual std::string GetDesc() const = 0;
    // Whether the event may be drawn from the pool now, at this rank, for this adventurer.
    virtual bool IsHappen(const Player& player, int32_t rank) const = 0;
    // Has every choice prepare itself, in display order.
    virtual void UpdateRandomValue(Player& player, int32_t rank) = 0;
    virtual const ChoiceList& GetChoices() const = 0;
    // The weight in the pool draw; 0 for events that are never drawn.
    virtual int32_t GetRatio() const = 0;
    // Called once each time the event is about to be shown, after UpdateRandomValue.
    virtual void OnHappen(Player& player) = 0;
};

}  // namespace qb
