#pragma once

#include <memory>

namespace qb {

class IEvent;

// The event framework; a chosen and finished choice calls GameManager::EnterMoveState or starts
// another phase itself.
class IEventComponent {
public:
    virtual ~IEventComponent() = default;
    virtual void EventStart(std::shared_ptr<IEvent> ev) = 0;
};

}  // namespace qb
