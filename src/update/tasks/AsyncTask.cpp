#include "update/tasks/AsyncTask.h"

namespace peldram {

AsyncTask::State AsyncTask::GetState() const {
    const std::lock_guard lock(mMutex);
    return mState;
}

void AsyncTask::finished() {
    const std::lock_guard lock(mMutex);
    mState.IsRunning = false;
    mState.hasError = false;
}

void AsyncTask::fireError(std::string msg) {
    SetState({.IsRunning = false, .hasError = true, .errstr = std::move(msg)});
}

void AsyncTask::SetState(State state) {
    const std::lock_guard lock(mMutex);
    mState = std::move(state);
}

void AsyncTask::End() {
    const std::lock_guard lock(mMutex);
    mState.IsRunning = false;
}

} // namespace peldram
