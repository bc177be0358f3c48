#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "host/ui/ErrorBoundary.h"

namespace qb::ui {

// A list of listeners. Each listener runs inside the error boundary on its own, so one that throws
// does not keep the others from hearing the event.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    int32_t Connect(Listener listener) {
        listeners.push_back({++lastId, std::move(listener)});
        return lastId;
    }
    void Disconnect(int32_t id) { std::erase_if(listeners, [id](const Entry& e) { return e.id == id; }); }
    void Clear() { listeners.clear(); }
    bool Empty() const { return listeners.empty(); }

    void Emit(const ErrorBoundary& boundary, std::string_view what, Args... args) const {
        // A copy, so that a listener may connect or disconnect others while it runs.
        const std::vector<Entry> current = listeners;
        for (const Entry& e : current) {
            boundary.Run(what, [&] { e.listener(args...); });
        }
    }

private:
    struct Entry {
        int32_t id;
        Listener listener;
    };
    std::vector<Entry> listeners;
    int32_t lastId = 0;
};

}  // namespace qb::ui
