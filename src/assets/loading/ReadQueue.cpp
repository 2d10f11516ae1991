/*
 * Carries jobs from the main thread to two workers and back. Post enters a job in both mPosted and
 * workRequests; WorkProcessRequest runs it and moves it to mainRequests, where TakeFinished or
 * TakeOldest collects it. One mutex guards the two request queues and the flags, while mPosted
 * needs none. With no thread running, WorkOne and TakeOldest do the work on the caller's thread.
 */
#include "assets/loading/ReadQueue.h"

#include "core/Log.h"

#include <pthread.h>

#include <algorithm>

namespace peldram {
namespace {

using Jobs = std::deque<ReadQueue::Job*>;

bool Erase(Jobs& jobs, const ReadQueue::Job* job) {
    const auto found = std::find(jobs.begin(), jobs.end(), job);
    if (found == jobs.end())
        return false;
    jobs.erase(found);
    return true;
}

// The system keeps 15 characters; the end of the name is what tells the two threads apart.
void NameThread(std::thread& thread, std::string_view name) {
    // The name needs at least 15 characters, or the subtraction wraps around. The first thread's
    // 22 characters become "sset Async Load", the second's 23 become "set Async Load2".
    constexpr std::size_t kRoom = 15;
    pthread_setname_np(thread.native_handle(), std::string(name.substr(name.size() - kRoom)).c_str());
}

} // namespace

void ReadQueue::StartThread() {
    if (IsRunning())
        return;
    isStop = false;
    thread = std::thread(&ReadQueue::ThreadWorkProc, this, false);
    NameThread(thread, "Tarvo Asset Async Load");
    thread2 = std::thread(&ReadQueue::ThreadWorkProc, this, true);
    NameThread(thread2, "Tarvo Asset Async Load2");
}

void ReadQueue::StopThread() {
    {
        // Under the lock, a worker cannot miss the stop between testing its condition and falling
        // asleep.
        const std::lock_guard lock(mMutex);
        isStop = true;
        work2enabled = false;
    }
    workEvent.notify_one();
    work2Event.notify_one();
    for (std::thread* worker : {&thread, &thread2}) {
        if (worker->joinable())
            worker->join();
    }
}

void ReadQueue::EnableWork2(bool enabled) {
    const std::lock_guard lock(mMutex);
    work2enabled = enabled;
    work2Event.notify_one();
}

void ReadQueue::Post(Job& job) {
    mPosted.push_back(&job);
    const std::lock_guard lock(mMutex);
    workRequests.push_back(&job);
    workEvent.notify_one();
    if (work2enabled)
        work2Event.notify_one();
}

bool ReadQueue::WorkOne() {
    std::unique_lock lock(mMutex);
    if (workRequests.empty())
        return false;
    WorkProcessRequest(lock);
    return true;
}

ReadQueue::Job* ReadQueue::TakeFinished() {
    const std::lock_guard lock(mMutex);
    if (mainRequests.empty())
        return nullptr;
    Job* job = mainRequests.front();
    mainRequests.pop_front();
    Erase(mPosted, job);
    return job;
}

ReadQueue::Job* ReadQueue::TakeOldest() {
    if (mPosted.empty())
        return nullptr;
    Job* job = mPosted.front();
    mPosted.pop_front();
    std::unique_lock lock(mMutex);
    // Without workers nobody else would run the job, and the wait below would not end. A job that
    // WorkOne has already done is no longer at the front and is just collected.
    if (!IsRunning() && !workRequests.empty() && workRequests.front() == job)
        WorkProcessRequest(lock);
    // The test itself removes the job, so the wait ends with it already out of mainRequests.
    mFinishedEvent.wait(lock, [&] { return Erase(mainRequests, job); });
    return job;
}

void ReadQueue::DropAll() {
    std::unique_lock lock(mMutex);
    // Posted jobs that no longer wait are in hand or finished. With 5 posted and 2 waiting, the
    // wait below is for 3.
    const std::size_t taken = mPosted.size() - workRequests.size();
    workRequests.clear();
    mFinishedEvent.wait(lock, [&] { return mainRequests.size() == taken; });
    mainRequests.clear();
    mPosted.clear();
}

void ReadQueue::ThreadWorkProc(bool second) {
    std::condition_variable& event = second ? work2Event : workEvent;
    std::unique_lock lock(mMutex);
    while (true) {
        event.wait(lock, [&] { return isStop || (!workRequests.empty() && (!second || work2enabled)); });
        if (isStop)
            return;
        WorkProcessRequest(lock);
    }
}

// Needs the lock held and a waiting job, and returns with the lock held again. It is open during
// OnWork, so that posting and the other worker can go on.
void ReadQueue::WorkProcessRequest(std::unique_lock<std::mutex>& lock) {
    Job* job = workRequests.front();
    workRequests.pop_front();
    lock.unlock();
    try {
        job->OnWork();
    } catch (const std::exception& e) {
        EngineLog::Exception(e);
    }
    lock.lock();
    mainRequests.push_back(job);
    mFinishedEvent.notify_one();
}

} // namespace peldram
