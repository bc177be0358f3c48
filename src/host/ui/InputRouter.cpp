/*
 * Routes pointer events and wheel turns to nodes and keeps one press per pointer id. A Down goes
 * to what it hits in the first layer with a hit, or to an ancestor that intercepts it, and later
 * events of that pointer follow the press wherever it moves. Movement past the threshold can hand
 * the press to a dragger, which ends the tap. Nodes are remembered as NodeRef, which may come back
 * null once a handler has run. Revalidate ends drags and cancels presses whose nodes have become
 * unusable between events.
 */
#include "host/ui/InputRouter.h"

#include <algorithm>
#include <cmath>

#include "host/ui/Button.h"

namespace qb::ui {

namespace {

// Only a Button has an `enabled` flag to check here; for other nodes visibility and input in the
// tree decide.
bool Usable(const Node& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    return node.IsVisibleInTree() && node.IsInputEnabledInTree() && (!button || button->enabled);
}

}  // namespace

bool InputRouter::AnyDragging() const {
    return std::ranges::any_of(presses, [](const auto& entry) { return entry.second.dragging; });
}

// The handlers called from here may press, release or cancel again: the router's own state is always
// brought up to date before a handler runs, and an entry of `presses` is never touched after one has.

void InputRouter::Handle(const PointerEvent& e, const std::vector<Node*>& layers) {
    switch (e.phase) {
        case PointerPhase::Down: {
            if (auto it = presses.find(e.pointerId); it != presses.end()) {
                // A second press of the same pointer without a release: the first one is over.
                const Press old = it->second;
                presses.erase(it);
                // The old drag ends at its last known position, since the new press does not tell
                // where the old one was released.
                if (old.dragging) EndDrag(old.dragger, PointerEvent{e.pointerId, PointerPhase::Up, old.last}, true);
                if (!old.cancelled) Cancel(old.node);
            }
            for (Node* layer : layers) {
                if (!layer) continue;
                Node* hit = HitTest(*layer, e.position);
                if (!hit) continue;
                // The nearest ancestor that intercepts the press replaces the hit node, and those
                // further up are not asked.
                for (Node* n = hit->Parent(); n; n = n->Parent()) {
                    if (n->TakesPointer() && n->InterceptsPress(e) && n->IsVisibleInTree() && n->IsInputEnabledInTree()) {
                        hit = n;
                        break;
                    }
                }
                // A hit that takes no pointer starts no press, yet the loop still ends, so the
                // layers below get nothing.
                if (hit->TakesPointer()) {
                    Press press{NodeRef(hit), NodeRef(), e.position, e.position};
                    // The pointer id is used again by later presses; the serial lets Current tell
                    // this press from one that replaced it during a handler.
                    press.serial = ++lastSerial;
                    presses[e.pointerId] = press;
                    hit->OnPointerDown(e, boundary);
                }
                break;  // the topmost layer with something under the pointer takes it, or blocks it
            }
            break;
        }
        case PointerPhase::Move: {
            const auto it = presses.find(e.pointerId);
            if (it == presses.end()) break;
            it->second.last = e.position;
            // A press whose node is gone lives on only while a drag runs, because the dragger
            // still needs its moves and its end.
            if (!it->second.node.Get() && !it->second.dragging) {
                presses.erase(it);
                break;
            }
            Move(it->second, e);
            break;
        }
        case PointerPhase::Up: {
            const auto it = presses.find(e.pointerId);
            if (it == presses.end()) break;
            const Press press = it->second;
            presses.erase(it);
            if (press.dragging) EndDrag(press.dragger, e, false);
            if (Node* node = press.node.Get()) {
                // Starting a drag marks the press cancelled, so the release that ends a drag
                // counts as outside even when it lands on the pressed node.
                const bool inside = !press.cancelled && node->ContainsPoint(e.position) && node->IsVisibleInTree() &&
                                    node->IsInputEnabledInTree();
                node->OnPointerUp(e, inside, boundary);
            }
            break;
        }
    }
}

void InputRouter::Wheel(Vec2 position, float notches, const std::vector<Node*>& layers) {
    for (Node* layer : layers) {
        if (!layer) continue;
        Node* hit = HitTest(*layer, position);
        if (!hit) continue;
        // The turn climbs from the hit node towards the root until one node reports that it used
        // it.
        for (Node* n = hit; n; n = n->Parent()) {
            if (n->OnWheel(notches, boundary)) return;
        }
        return;  // the topmost layer with something under the pointer has it, as it has a press
    }
}

void InputRouter::Move(Press& press, const PointerEvent& e) {
    if (press.dragging) {
        const NodeRef dragger = press.dragger;
        if (Node* d = dragger.Get()) d->OnDragMove(e, boundary);
        return;
    }
    const NodeRef pressed = press.node;
    Node* node = pressed.Get();
    // Measured from where the press began, not from the last event, so slow movement adds up to
    // the threshold as well.
    const Vec2 delta = e.position - press.origin;
    if (!press.dragDecided && std::hypot(delta.x, delta.y) > DRAG_THRESHOLD) {
        // Decided once per press: if no node wants the drag now, later movement does not ask
        // again.
        press.dragDecided = true;
        Node* dragger = nullptr;
        for (Node* n = node; n; n = n->Parent()) {
            if (n->WantsDrag(delta) && n->IsVisibleInTree() && n->IsInputEnabledInTree()) {
                dragger = n;
                break;
            }
        }
        if (dragger) {
            // The tap underneath is over: a drag is no press of what it started on.
            const bool cancelTap = !press.cancelled && dragger != node;
            const Vec2 origin = press.origin;
            const NodeRef dragRef(dragger);
            const uint64_t serial = press.serial;
            press.cancelled = true;
            if (cancelTap) Cancel(pressed);
            // A cancel handler that ended the press (CancelAll) leaves no drag to begin.
            if (!Current(e.pointerId, serial)) return;
            // Looked up afresh, because the cancel handler may have changed the map and left
            // `press` dangling.
            Press& current = presses.at(e.pointerId);
            current.dragging = true;
            current.dragger = dragRef;
            if (Node* d = dragRef.Get()) d->OnDragStart(origin, boundary);
            if (!Current(e.pointerId, serial)) return;
            if (Node* d = dragRef.Get()) d->OnDragMove(e, boundary);
            return;
        }
    }
    if (press.cancelled || !node) return;
    const bool inside = node->ContainsPoint(e.position);
    // A node with keepsPressOutside goes on hearing moves beyond its edge, with `inside` false.
    if (!inside && !node->keepsPressOutside) {
        press.cancelled = true;
        Cancel(pressed);
        return;
    }
    node->OnPointerMove(e, inside, boundary);
}

bool InputRouter::Current(int64_t pointerId, uint64_t serial) const {
    const auto it = presses.find(pointerId);
    return it != presses.end() && it->second.serial == serial;
}

void InputRouter::EndDrag(const NodeRef& dragger, const PointerEvent& e, bool cancelled) {
    if (Node* d = dragger.Get()) d->OnDragEnd(e, cancelled, boundary);
}

void InputRouter::Cancel(const NodeRef& pressed) {
    if (Node* node = pressed.Get()) node->OnPointerCancel(boundary);
}

void InputRouter::CancelAll() {
    // Taken out first: a handler may press or release again.
    const auto all = std::move(presses);
    // A moved-from map is valid but its content is unspecified, so it is emptied explicitly.
    presses.clear();
    for (const auto& [id, press] : all) {
        const PointerEvent up{id, PointerPhase::Up, press.last};
        if (press.dragging) EndDrag(press.dragger, up, true);
        if (!press.cancelled) Cancel(press.node);
        // The release is reported as outside, so a Button drops its pressed state without a click.
        if (Node* node = press.node.Get()) node->OnPointerUp(up, false, boundary);
    }
}

void InputRouter::Revalidate() {
    // Decided first, told after.
    std::vector<std::pair<NodeRef, PointerEvent>> endedDrags;
    std::vector<NodeRef> cancelled;
    for (auto it = presses.begin(); it != presses.end();) {
        Press& press = it->second;
        if (press.dragging) {
            const Node* dragger = press.dragger.Get();
            if (!dragger || !dragger->IsVisibleInTree() || !dragger->IsInputEnabledInTree()) {
                // Only the drag ends here; while the pressed node lives, the entry stays and the
                // pointer's Up still reaches it.
                press.dragging = false;
                endedDrags.emplace_back(press.dragger, PointerEvent{it->first, PointerPhase::Up, press.last});
            }
        }
        const Node* node = press.node.Get();
        if (!node && !press.dragging) {
            it = presses.erase(it);
            continue;
        }
        // Tested against the last position, so a node that moved away from under a resting pointer
        // loses its press too.
        if (node && !press.cancelled && (!Usable(*node) || (!node->keepsPressOutside && !node->ContainsPoint(press.last)))) {
            press.cancelled = true;
            cancelled.push_back(press.node);
        }
        ++it;
    }
    // Handlers run only after the loop, since one that changes `presses` could invalidate its
    // iterator.
    for (const auto& [dragger, e] : endedDrags) EndDrag(dragger, e, true);
    for (const NodeRef& node : cancelled) Cancel(node);
}

}  // namespace qb::ui
