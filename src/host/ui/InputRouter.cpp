#include "host/ui/InputRouter.h"

#include <algorithm>
#include <cmath>

#include "host/ui/Button.h"

namespace qb::ui {

namespace {

bool Usable(const Node& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    return node.IsVisibleInTree() && node.IsInputEnabledInTree() && (!button || button->enabled);
}

}  // namespace

bool InputRouter::AnyDragging() const {
    return std::ranges::any_of(presses, [](const auto& entry) { return entry.second.dragging; });
}

void InputRouter::Handle(const PointerEvent& e, const std::vector<Node*>& layers) {
    switch (e.phase) {
        case PointerPhase::Down: {
            if (auto it = presses.find(e.pointerId); it != presses.end()) {
                // A second press of the same pointer without a release: the first one is over.
                Press old = it->second;
                presses.erase(it);
                if (old.dragging) EndDrag(old, PointerEvent{e.pointerId, PointerPhase::Up, old.last}, true);
                if (!old.cancelled) Cancel(old);
            }
            for (Node* layer : layers) {
                if (!layer) continue;
                Node* hit = HitTest(*layer, e.position);
                if (!hit) continue;
                for (Node* n = hit->Parent(); n; n = n->Parent()) {
                    if (n->TakesPointer() && n->InterceptsPress(e) && n->IsVisibleInTree() && n->IsInputEnabledInTree()) {
                        hit = n;
                        break;
                    }
                }
                if (hit->TakesPointer()) {
                    presses[e.pointerId] = Press{NodeRef(hit), NodeRef(), e.position, e.position};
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
            Press press = it->second;
            presses.erase(it);
            if (press.dragging) EndDrag(press, e, false);
            if (Node* node = press.node.Get()) {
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
        for (Node* n = hit; n; n = n->Parent()) {
            if (n->OnWheel(notches, boundary)) return;
        }
        return;  // the topmost layer with something under the pointer has it, as it has a press
    }
}

void InputRouter::Move(Press& press, const PointerEvent& e) {
    if (press.dragging) {
        if (Node* dragger = press.dragger.Get()) dragger->OnDragMove(e, boundary);
        return;
    }
    Node* node = press.node.Get();
    const Vec2 delta = e.position - press.origin;
    if (!press.dragDecided && std::hypot(delta.x, delta.y) > DRAG_THRESHOLD) {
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
            if (!press.cancelled && dragger != node) Cancel(press);
            press.cancelled = true;
            press.dragging = true;
            press.dragger = NodeRef(dragger);
            dragger->OnDragStart(press.origin, boundary);
            if (Node* d = press.dragger.Get()) d->OnDragMove(e, boundary);
            return;
        }
    }
    if (press.cancelled || !node) return;
    const bool inside = node->ContainsPoint(e.position);
    if (!inside && !node->keepsPressOutside) {
        Cancel(press);
        return;
    }
    node->OnPointerMove(e, inside, boundary);
}

void InputRouter::EndDrag(Press& press, const PointerEvent& e, bool cancelled) {
    press.dragging = false;
    if (Node* dragger = press.dragger.Get()) dragger->OnDragEnd(e, cancelled, boundary);
}

void InputRouter::Cancel(Press& press) {
    press.cancelled = true;
    if (Node* node = press.node.Get()) node->OnPointerCancel(boundary);
}

void InputRouter::CancelAll() {
    // Taken out first: a handler may press or release again.
    auto all = std::move(presses);
    presses.clear();
    for (auto& [id, press] : all) {
        const PointerEvent up{id, PointerPhase::Up, press.last};
        if (press.dragging) EndDrag(press, up, true);
        if (!press.cancelled) Cancel(press);
        if (Node* node = press.node.Get()) node->OnPointerUp(up, false, boundary);
    }
}

void InputRouter::Revalidate() {
    for (auto it = presses.begin(); it != presses.end();) {
        Press& press = it->second;
        if (press.dragging) {
            Node* dragger = press.dragger.Get();
            if (!dragger || !dragger->IsVisibleInTree() || !dragger->IsInputEnabledInTree()) {
                EndDrag(press, PointerEvent{it->first, PointerPhase::Up, press.last}, true);
            }
        }
        Node* node = press.node.Get();
        if (!node && !press.dragging) {
            it = presses.erase(it);
            continue;
        }
        if (node && !press.cancelled && (!Usable(*node) || (!node->keepsPressOutside && !node->ContainsPoint(press.last)))) {
            Cancel(press);
        }
        ++it;
    }
}

}  // namespace qb::ui
