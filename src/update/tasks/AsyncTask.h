// Something that the update script waits for. By itself it is the common task, which the script also ends. Any thread
// may end a task or look at it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

namespace peldram {

class AsyncTask {
public:
    struct State {
        bool IsRunning = true;
        bool hasError = false;
        std::optional<std::string> errstr;
    };

    virtual ~AsyncTask() = default;

    State GetState() const;
    bool IsRunning() const { return GetState().IsRunning; }
    // Blocks until the task ends or the time has passed.
    void AwaitEnd(std::chrono::milliseconds most) const;

    // An earlier error's text stays.
    void finished();
    void fireError(std::string msg);

protected:
    void SetState(State state);
    // Ends it, and leaves the error as it is.
    void End();

private:
    mutable std::mutex mMutex;
    mutable std::condition_variable mChanged;
    State mState;
};

// While one is the current task, the script's onDialogUpdate is called.
class DialogTask final : public AsyncTask {
public:
    void close() { End(); }
};

} // namespace peldram
