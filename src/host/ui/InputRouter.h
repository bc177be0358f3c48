#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "host/ui/ErrorBoundary.h"
#include "host/ui/Node.h"
#include "host/ui/PointerEvent.h"

namespace qb::ui {

// Sends the pointer stream to the nodes: a press goes to the topmost node that takes the pointer
// under it; moving out of that node cancels the press; the release goes to the node that took the
// press. Each pointer (a mouse, each finger) has its own press.
class InputRouter {
public:
    explicit InputRouter(const ErrorBoundary& errorBoundary) : boundary(errorBoundary) {}

    // Layers from the top one down (the overlay above the scene).
    void Handle(const PointerEvent& e, const std::vector<Node*>& layers);
    // Cancels every press (a scene change, a cover coming up).
    void CancelAll();
    // Cancels presses whose node is gone, hidden, disabled for input or no longer under its pointer.
    void Revalidate();
    bool AnyPressed() const { return !presses.empty(); }

private:
    struct Press {
        NodeRef node;
        Vec2 last;
        bool cancelled = false;
    };
    void Cancel(Press& press);

    const ErrorBoundary& boundary;
    std::map<int64_t, Press> presses;
};

}  // namespace qb::ui
