#include "host/ui/WindowStack.h"

#include <algorithm>

namespace qb::ui {

int32_t WindowStack::Open(Node& window, std::function<bool()> onBack, std::string name) {
    if (name.empty()) name = window.name;
    windows.push_back({++lastId, NodeRef(&window), std::move(onBack), std::move(name)});
    return lastId;
}

void WindowStack::Close(int32_t id) {
    std::erase_if(windows, [id](const Window& w) { return w.id == id; });
}

void WindowStack::Sweep() {
    std::erase_if(windows, [](const Window& w) { return w.node.Get() == nullptr; });
}

bool WindowStack::Back(const ErrorBoundary& boundary) {
    Sweep();
    // A copy: a handler may open or close windows.
    const std::vector<Window> current = windows;
    for (auto it = current.rbegin(); it != current.rend(); ++it) {
        Node* node = it->node.Get();
        if (!node || !node->IsVisibleInTree()) continue;
        if (!it->onBack) return true;
        bool used = false;
        // A handler that fails has still had the key: it must not fall through to one that ends the game.
        const bool ran = boundary.Run("Back key in window \"" + it->name + "\"", [&] { used = it->onBack(); });
        if (used || !ran) return true;
    }
    return false;
}

Node* WindowStack::Top() {
    Sweep();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (Node* node = it->node.Get(); node && node->IsVisibleInTree()) return node;
    }
    return nullptr;
}

size_t WindowStack::Count() {
    Sweep();
    return windows.size();
}

}  // namespace qb::ui
