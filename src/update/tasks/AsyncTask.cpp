#include "update/tasks/AsyncTask.h"

namespace peldram {

AsyncTask::State AsyncTask::GetState() const {
    const std::lock_guard lock(mMutex);
    return mState;
}

void AsyncTask::AwaitEnd(std::chrono::milliseconds most) const {
    std::unique_lock lock(mMutex);
    mChanged.wait_for(lock, most, [this] { return !mState.IsRunning; });
}

void AsyncTask::finished() {
    const std::lock_guard lock(mMutex);
    mState.IsRunning = false;
    mState.hasError = false;
    mChanged.notify_all();
}

void AsyncTask::fireError(std::string msg) {
    SetState({.IsRunning = false, .hasError = true, .errstr = std::move(msg)});
}

void AsyncTask::SetState(State state) {
    const std::lock_guard lock(mMutex);
    mState = std::move(state);
    mChanged.notify_all();
}

void AsyncTask::End() {
    const std::lock_guard lock(mMutex);
    mState.IsRunning = false;
    mChanged.notify_all();
}

} // namespace peldram
