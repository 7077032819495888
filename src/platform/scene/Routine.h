#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace gatewake {

/// A job that runs over several frames: a coroutine given to `Component::StartRoutine`.
/// It outlives the call that made it, so it takes its parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// Empty when the routine only waits for the next frame.
        std::function<bool()> isReady;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs to the next wait if the present one is over, and passes on what the routine throws.
    void Step();
    bool IsDone() const { return !coroutine || coroutine.done(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

/// What a routine can `co_await`. Every wait lasts at least until the next frame.
struct [[nodiscard]] Wait : std::suspend_always {
    std::function<bool()> isOver;

    void await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
        routine.promise().isReady = std::move(isOver);
    }
};

Wait NextFrame();
Wait WaitSeconds(double gameSeconds);
Wait WaitRealSeconds(double seconds);
Wait WaitUntil(std::function<bool()> condition);

} // namespace gatewake
