#include "host/ui/InputRouter.h"

#include "host/ui/Button.h"

namespace qb::ui {

void InputRouter::Handle(const PointerEvent& e, const std::vector<Node*>& layers) {
    switch (e.phase) {
        case PointerPhase::Down: {
            if (auto it = presses.find(e.pointerId); it != presses.end()) {
                // A second press of the same pointer without a release: the first one is over.
                Cancel(it->second);
                presses.erase(it);
            }
            for (Node* layer : layers) {
                if (!layer) continue;
                Node* hit = HitTest(*layer, e.position);
                if (!hit) continue;
                if (hit->TakesPointer()) {
                    presses[e.pointerId] = Press{NodeRef(hit), e.position, false};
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
            Node* node = it->second.node.Get();
            if (!node) {
                presses.erase(it);
                break;
            }
            if (!it->second.cancelled && !node->ContainsPoint(e.position)) Cancel(it->second);
            break;
        }
        case PointerPhase::Up: {
            const auto it = presses.find(e.pointerId);
            if (it == presses.end()) break;
            const Press press = it->second;
            presses.erase(it);
            if (Node* node = press.node.Get()) {
                const bool inside = !press.cancelled && node->ContainsPoint(e.position) && node->IsVisibleInTree() &&
                                    node->IsInputEnabledInTree();
                node->OnPointerUp(e, inside, boundary);
            }
            break;
        }
    }
}

void InputRouter::Cancel(Press& press) {
    press.cancelled = true;
    if (Node* node = press.node.Get()) node->OnPointerCancel(boundary);
}

void InputRouter::CancelAll() {
    for (auto& [id, press] : presses) {
        if (!press.cancelled) Cancel(press);
        if (Node* node = press.node.Get()) {
            node->OnPointerUp(PointerEvent{id, PointerPhase::Up, press.last}, false, boundary);
        }
    }
    presses.clear();
}

void InputRouter::Revalidate() {
    for (auto it = presses.begin(); it != presses.end();) {
        Node* node = it->second.node.Get();
        if (!node) {
            it = presses.erase(it);
            continue;
        }
        const auto* button = dynamic_cast<const Button*>(node);
        const bool usable = node->IsVisibleInTree() && node->IsInputEnabledInTree() && (!button || button->enabled);
        if (!it->second.cancelled && (!usable || !node->ContainsPoint(it->second.last))) Cancel(it->second);
        ++it;
    }
}

}  // namespace qb::ui
