#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/ui/ErrorBoundary.h"
#include "host/ui/Node.h"

namespace qb::ui {

// The windows open over a screen (a shop, an information window, a modal question), the last opened on
// top. The Back key (Escape on a desktop) goes to the top-most one first: its handler returns true when
// it used the key (closed itself, say); otherwise the key goes on to the window below, then to the
// scene. A window whose node is gone or hidden is passed over, and one whose node is deleted leaves the
// stack by itself.
class WindowStack {
public:
    // `onBack` may be empty: the window then takes the key and does nothing with it (a modal that must be
    // answered). Returns an id for Close.
    int32_t Open(Node& window, std::function<bool()> onBack, std::string name = {});
    void Close(int32_t id);
    void CloseAll() { windows.clear(); }

    // True when a window used the key.
    bool Back(const ErrorBoundary& boundary);
    // The top-most window that is still shown, if any.
    Node* Top();
    size_t Count();

private:
    struct Window {
        int32_t id;
        NodeRef node;
        std::function<bool()> onBack;
        std::string name;
    };
    void Sweep();

    std::vector<Window> windows;
    int32_t lastId = 0;
};

}  // namespace qb::ui
