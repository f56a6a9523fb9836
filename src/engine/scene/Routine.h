#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace lirrow {

/// What a routine waits for. Made by the functions below, and by scene loads.
struct Wait {
    enum class Kind { NextFrame, GameTime, EndOfFrame, Flag };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::shared_ptr<const bool> flag;
};

/// Resumes after the per-frame steps of the next frame.
Wait nextFrame();
/// Game time; never less than a frame.
Wait seconds(float duration);
/// Resumes when this frame has been drawn.
Wait endOfFrame();

/// A timed sequence: a member function that uses `co_await` on a `Wait` or on another routine.
/// It does nothing until it is given to `Behaviour::start` or awaited. Pass its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Routine routine) {
            inner = std::make_unique<Routine>(std::move(routine));
            return {};
        }

        Wait wait;
        std::unique_ptr<Routine> inner;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// For the engine: runs up to the next wait and returns it, or null at the end.
    const Wait* advance();

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace lirrow
