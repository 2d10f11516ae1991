#include "platform/engine/routines/Routine.h"

namespace peldram {

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(mFrame, other.mFrame);
    return *this;
}

Routine::~Routine() {
    if (mFrame)
        mFrame.destroy();
}

Routine::Frame Routine::Innermost() const {
    Frame frame = mFrame;
    while (frame.promise().awaited && !frame.promise().awaited.done())
        frame = frame.promise().awaited;
    return frame;
}

// A loop rather than one coroutine resuming the next, so that the stack stays flat however many routines end in a row.
bool Routine::Step() {
    while (!await_ready()) {
        const Frame frame = Innermost();
        frame.promise().awaited = {};
        frame.resume();
        if (!frame.done() && !frame.promise().awaited)
            return true;
    }
    await_resume();
    return false;
}

void Routine::await_resume() const {
    if (mFrame && mFrame.promise().failure)
        std::rethrow_exception(std::exchange(mFrame.promise().failure, nullptr));
}

} // namespace peldram
