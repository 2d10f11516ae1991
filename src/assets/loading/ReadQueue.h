// The two threads that read package files, and the queues that carry jobs to them and back. The first thread always
// serves; the second only while it is enabled. Everything public is for the main thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace peldram {

class ReadQueue {
public:
    class Job {
    public:
        // Runs on any thread. What it throws goes to the engine's log, and the job still comes back.
        virtual void OnWork() = 0;

    protected:
        ~Job() = default;
    };

    ReadQueue() = default;
    ~ReadQueue() { StopThread(); }

    void StartThread();
    // Waits for the jobs in hand; those still queued stay where they are.
    void StopThread();
    bool IsRunning() const { return thread.joinable(); }
    void EnableWork2(bool enabled);

    // The job must live until it is taken back or dropped.
    void Post(Job& job);
    // Does the oldest waiting job on the calling thread; false when none waits.
    bool WorkOne();

    // Any job that is finished, or null.
    Job* TakeFinished();
    // The job that was posted first, waiting until it is finished, so that the answer never depends on thread timing.
    // Null when none is out.
    Job* TakeOldest();

    // Forgets every job, once those in hand are finished.
    void DropAll();

private:
    void ThreadWorkProc(bool second);
    void WorkProcessRequest(std::unique_lock<std::mutex>& lock);

    std::mutex mMutex;
    // One each, so that a disabled second thread cannot swallow a wake-up meant for the first.
    std::condition_variable workEvent;
    std::condition_variable work2Event;
    std::condition_variable mFinishedEvent;
    bool isStop = false;
    bool work2enabled = false;
    std::deque<Job*> workRequests;
    std::deque<Job*> mainRequests;

    // Every job that is out, in posting order. Main thread only.
    std::deque<Job*> mPosted;
    std::thread thread;
    std::thread thread2;
};

} // namespace peldram
