#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace qb::ui {

// A timed sequence: a coroutine that pauses with `co_await WaitSeconds{0.3f}`, `co_await WaitFrames{1}`
// or `co_await WaitUntil{[&] { return done; }}` and is resumed by its Scheduler on the main thread.
// Write sequences as member functions or free functions taking their arguments by value: a lambda's
// captures do not live as long as the coroutine.
class Sequence {
public:
    enum class WaitKind { None, Seconds, Frames, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double seconds = 0.0;
        int32_t frames = 0;
        std::function<bool()> until;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle(h) {}
    Sequence(Sequence&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    Handle Release() { return std::exchange(handle, {}); }

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

struct WaitSeconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().wait = Sequence::WaitKind::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitFrames {
    int32_t frames = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().wait = Sequence::WaitKind::Frames;
        h.promise().frames = frames;
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> done;
    bool await_ready() const { return done && done(); }
    void await_suspend(Sequence::Handle h) {
        h.promise().wait = Sequence::WaitKind::Until;
        h.promise().until = std::move(done);
    }
    void await_resume() const noexcept {}
};

}  // namespace qb::ui
