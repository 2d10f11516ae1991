// Frame-spread routines: coroutines that a component starts and the engine resumes.
//
//     Routine Blink(Handle<Lamp> lamp) {
//         co_await WaitForSeconds(0.5f);
//         co_await FadeOut(lamp);
//     }
//
// An awaited routine runs inline: it starts at once, its caller goes on in the frame in which it ends, and its failure
// is thrown in its caller. Parameters go by value, and a routine is never a capturing lambda, because the routine
// outlives the call that made it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace peldram {

struct Wait {
    enum class Until { NextFrame, EndOfFrame, FixedStep, TimePassed };

    Until until = Until::NextFrame;
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(auto routine) const { routine.promise().wait = *this; }
    void await_resume() const {}
};

constexpr Wait NextFrame() {
    return {Wait::Until::NextFrame};
}

constexpr Wait WaitForEndOfFrame() {
    return {Wait::Until::EndOfFrame};
}

constexpr Wait WaitForFixedStep() {
    return {Wait::Until::FixedStep};
}

// In scaled game time, and at least until the next frame.
constexpr Wait WaitForSeconds(float seconds) {
    return {Wait::Until::TimePassed, seconds};
}

// Names a started routine. The default names none.
enum class RoutineId : std::uint64_t {};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        Wait wait;
        Frame awaited;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(mFrame); }

    // Runs up to the next wait. False when the routine has ended; its failure is thrown from here.
    bool Step();
    // What it waits for after a Step that returned true.
    Wait PendingWait() const { return Innermost().promise().wait; }

    bool await_ready() const { return !mFrame || mFrame.done(); }
    void await_suspend(Frame caller) const { caller.promise().awaited = mFrame; }
    void await_resume() const;

private:
    explicit Routine(Frame frame) : mFrame(frame) {}

    Frame Innermost() const;

    Frame mFrame;
};

} // namespace peldram
