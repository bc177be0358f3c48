/*
 * Keeps suspended coroutines and resumes each one once its wait is over. Start runs a sequence up
 * to its first wait and files it with the state that wait left in its promise; Tick reads that
 * state, counts it down or tests it, and hands ready sequences to Resume. An empty handle marks an
 * entry as dead until Tick sweeps it out. NeedsFrames and NextTimeout read the same promises to
 * tell what the sequences are waiting on.
 */
#include "host/ui/Scheduler.h"

#include <algorithm>

namespace qb::ui {
namespace {

// The arguments are taken by value because the coroutine frame must hold them until the wait ends,
// long after the caller has returned.
Sequence WaitThen(Sequence::WaitKind kind, double seconds, int32_t frames, std::function<void()> action) {
    if (kind == Sequence::WaitKind::Seconds) {
        co_await WaitSeconds{seconds};
    } else {
        co_await WaitFrames{frames};
    }
    action();
}

}  // namespace

Scheduler::~Scheduler() { StopAll(); }

int32_t Scheduler::Start(std::string what, Sequence sequence) {
    // Release hands the coroutine over to the entry; otherwise the Sequence's destructor would
    // destroy it when Start returns.
    Running r{++lastId, std::move(what), sequence.Release()};
    const int32_t id = r.id;
    // A sequence that ends or fails before its first wait is not filed, yet its id is returned; a
    // later Stop with that id finds nothing.
    if (!r.handle || !Resume(r)) return id;
    (ticking ? starting : running).push_back(std::move(r));
    return id;
}

int32_t Scheduler::After(double seconds, std::string what, std::function<void()> action) {
    return Start(std::move(what), WaitThen(Sequence::WaitKind::Seconds, seconds, 0, std::move(action)));
}

int32_t Scheduler::AfterFrames(int32_t frames, std::string what, std::function<void()> action) {
    return Start(std::move(what), WaitThen(Sequence::WaitKind::Frames, 0.0, frames, std::move(action)));
}

void Scheduler::Stop(int32_t id) {
    for (auto* list : {&running, &starting}) {
        for (Running& r : *list) {
            if (r.id == id && r.handle) {
                r.handle.destroy();
                // The entry stays in place, emptied, so that the indices of a Tick in progress do
                // not shift.
                r.handle = {};
            }
        }
    }
}

void Scheduler::StopAll() {
    for (auto* list : {&running, &starting}) {
        for (Running& r : *list) {
            if (r.handle) r.handle.destroy();
        }
        list->clear();
    }
}

bool Scheduler::Resume(Running& r) {
    auto& promise = r.handle.promise();
    // The old wait is cleared first, since the next co_await writes its own into the same promise
    // while resume runs.
    promise.wait = Sequence::WaitKind::None;
    promise.until = {};
    r.handle.resume();
    if (promise.error) {
        const std::exception_ptr error = promise.error;
        boundary.Run("sequence \"" + r.what + "\"", [&] { std::rethrow_exception(error); });
        r.handle.destroy();
        r.handle = {};
        return false;
    }
    if (r.handle.done()) {
        r.handle.destroy();
        r.handle = {};
        return false;
    }
    return true;
}

void Scheduler::Tick(double seconds) {
    ticking = true;
    // By index: a resumed sequence may stop others.
    for (size_t i = 0; i < running.size(); ++i) {
        if (!running[i].handle) continue;
        auto& promise = running[i].handle.promise();
        bool ready = false;
        switch (promise.wait) {
            case Sequence::WaitKind::None: ready = true; break;
            case Sequence::WaitKind::Seconds:
                promise.seconds -= seconds;
                // The tolerance absorbs rounding: 1.0 less ten ticks of 0.1 leaves about 1.4e-16,
                // which would otherwise cost another frame.
                ready = promise.seconds <= 1e-9;
                break;
            case Sequence::WaitKind::Frames:
                promise.frames -= 1;
                // A count of 0 or 1 both end at the next Tick, as the count is lowered before it
                // is tested.
                ready = promise.frames <= 0;
                break;
            case Sequence::WaitKind::Until: {
                bool done = false;
                const bool ok = boundary.Run("condition of sequence \"" + running[i].what + "\"",
                                             [&] { done = promise.until(); });
                if (!ok) {
                    running[i].handle.destroy();
                    running[i].handle = {};
                    continue;
                }
                ready = done;
                break;
            }
        }
        if (ready) Resume(running[i]);
    }
    ticking = false;
    std::erase_if(running, [](const Running& r) { return !r.handle; });
    // Joining only now keeps `running` from reallocating during the loop, and spares new sequences
    // the time of a frame they began in.
    for (Running& r : starting) running.push_back(std::move(r));
    starting.clear();
}

bool Scheduler::NeedsFrames() const {
    return std::ranges::any_of(running, [](const Running& r) {
        return r.handle && r.handle.promise().wait != Sequence::WaitKind::Seconds;
    });
}

std::optional<double> Scheduler::NextTimeout() const {
    std::optional<double> soonest;
    for (const Running& r : running) {
        if (!r.handle || r.handle.promise().wait != Sequence::WaitKind::Seconds) continue;
        const double left = r.handle.promise().seconds;
        if (!soonest || left < *soonest) soonest = left;
    }
    return soonest;
}

}  // namespace qb::ui
