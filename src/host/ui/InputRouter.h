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
// under it, which then hears that pointer's moves; moving out of it cancels the press unless the node
// keeps its presses outside; the release goes to the node that took the press. A pointer that goes
// further than DRAG_THRESHOLD from where it went down may become a drag of a node above (see
// Node::WantsDrag), which cancels the press. Each pointer (a mouse, each finger) has its own press.
class InputRouter {
public:
    // Layout units: a finger wobbles a few units during a tap.
    static constexpr float DRAG_THRESHOLD = 16.0f;

    explicit InputRouter(const ErrorBoundary& errorBoundary) : boundary(errorBoundary) {}

    // Layers from the top one down (the overlay above the scene).
    void Handle(const PointerEvent& e, const std::vector<Node*>& layers);
    // A mouse wheel over `position`: to the node under it, then up its parents until one uses it.
    void Wheel(Vec2 position, float notches, const std::vector<Node*>& layers);
    // Cancels every press and drag (a scene change, a cover coming up).
    void CancelAll();
    // Cancels presses whose node is gone, hidden, disabled for input or no longer under its pointer, and
    // drags whose node is gone, hidden or disabled.
    void Revalidate();
    bool AnyPressed() const { return !presses.empty(); }
    bool AnyDragging() const;

private:
    struct Press {
        NodeRef node;
        NodeRef dragger;
        Vec2 origin;
        Vec2 last;
        bool cancelled = false;
        bool dragDecided = false;  // the pointer has passed the threshold once; a drag started or not
        bool dragging = false;
        uint64_t serial = 0;  // tells this press from a later one of the same pointer
    };
    // Whether the press is still the one in force (a handler may have ended it).
    bool Current(int64_t pointerId, uint64_t serial) const;
    void Cancel(const NodeRef& pressed);
    void Move(Press& press, const PointerEvent& e);  // e.pointerId is the press's
    void EndDrag(const NodeRef& dragger, const PointerEvent& e, bool cancelled);

    const ErrorBoundary& boundary;
    std::map<int64_t, Press> presses;
    uint64_t lastSerial = 0;
};

}  // namespace qb::ui
