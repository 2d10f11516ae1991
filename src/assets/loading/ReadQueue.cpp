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
    constexpr std::size_t kRoom = 15;
    pthread_setname_np(thread.native_handle(), std::string(name.substr(name.size() - kRoom)).c_str());
}

} // namespace

void ReadQueue::StartThread() {
    if (IsRunning())
        return;
    mIsStop = false;
    mThread = std::thread(&ReadQueue::ThreadWorkProc, this, false);
    NameThread(mThread, "Tarvo Asset Async Load");
    mThread2 = std::thread(&ReadQueue::ThreadWorkProc, this, true);
    NameThread(mThread2, "Tarvo Asset Async Load2");
}

void ReadQueue::StopThread() {
    {
        const std::lock_guard lock(mMutex);
        mIsStop = true;
        mWork2Enabled = false;
    }
    mWorkEvent.notify_one();
    mWork2Event.notify_one();
    for (std::thread* thread : {&mThread, &mThread2}) {
        if (thread->joinable())
            thread->join();
    }
}

void ReadQueue::EnableWork2(bool enabled) {
    const std::lock_guard lock(mMutex);
    mWork2Enabled = enabled;
    mWork2Event.notify_one();
}

void ReadQueue::Post(Job& job) {
    mPosted.push_back(&job);
    const std::lock_guard lock(mMutex);
    mWorkRequests.push_back(&job);
    mWorkEvent.notify_one();
    if (mWork2Enabled)
        mWork2Event.notify_one();
}

bool ReadQueue::WorkOne() {
    std::unique_lock lock(mMutex);
    if (mWorkRequests.empty())
        return false;
    WorkProcessRequest(lock);
    return true;
}

ReadQueue::Job* ReadQueue::TakeFinished() {
    const std::lock_guard lock(mMutex);
    if (mMainRequests.empty())
        return nullptr;
    Job* job = mMainRequests.front();
    mMainRequests.pop_front();
    Erase(mPosted, job);
    return job;
}

ReadQueue::Job* ReadQueue::TakeOldest() {
    if (mPosted.empty())
        return nullptr;
    Job* job = mPosted.front();
    mPosted.pop_front();
    std::unique_lock lock(mMutex);
    if (!IsRunning() && !mWorkRequests.empty() && mWorkRequests.front() == job)
        WorkProcessRequest(lock);
    mFinishedEvent.wait(lock, [&] { return Erase(mMainRequests, job); });
    return job;
}

void ReadQueue::DropAll() {
    std::unique_lock lock(mMutex);
    const std::size_t taken = mPosted.size() - mWorkRequests.size();
    mWorkRequests.clear();
    mFinishedEvent.wait(lock, [&] { return mMainRequests.size() == taken; });
    mMainRequests.clear();
    mPosted.clear();
}

void ReadQueue::ThreadWorkProc(bool second) {
    std::condition_variable& event = second ? mWork2Event : mWorkEvent;
    std::unique_lock lock(mMutex);
    while (true) {
        event.wait(lock, [&] { return mIsStop || (!mWorkRequests.empty() && (!second || mWork2Enabled)); });
        if (mIsStop)
            return;
        WorkProcessRequest(lock);
    }
}

void ReadQueue::WorkProcessRequest(std::unique_lock<std::mutex>& lock) {
    Job* job = mWorkRequests.front();
    mWorkRequests.pop_front();
    lock.unlock();
    try {
        job->OnWork();
    } catch (const std::exception& e) {
        EngineLog::Exception(e);
    }
    lock.lock();
    mMainRequests.push_back(job);
    mFinishedEvent.notify_one();
}

} // namespace peldram
