// A ring of fixed capacity between exactly one producer thread and one consumer thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace peldram {

template <class T>
class LockFreeQueue {
public:
    explicit LockFreeQueue(std::size_t capacity = 64) : mItems(capacity) {
        if (capacity == 0)
            throw std::invalid_argument("a queue needs room for at least one item");
    }

    // Waits while the queue is full.
    void Enqueue(T item) {
        while (IsFull())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::uint64_t tail = mTail.load(std::memory_order_relaxed);
        mItems[tail % mItems.size()] = std::move(item);
        mTail.store(tail + 1, std::memory_order_release);
    }

    std::optional<T> Dequeue() {
        if (IsEmpty())
            return std::nullopt;
        const std::uint64_t head = mHead.load(std::memory_order_relaxed);
        std::optional<T> item = std::move(mItems[head % mItems.size()]);
        mHead.store(head + 1, std::memory_order_release);
        return item;
    }

    std::size_t Count() const { return mTail.load(std::memory_order_acquire) - mHead.load(std::memory_order_acquire); }
    bool IsEmpty() const { return Count() == 0; }
    bool IsFull() const { return Count() >= mItems.size(); }

    // Only while neither side is active.
    void Clear() { mHead = mTail = 0; }

private:
    std::vector<T> mItems;
    // Items taken and put so far; 64 bits never wrap.
    std::atomic<std::uint64_t> mHead = 0;
    std::atomic<std::uint64_t> mTail = 0;
};

} // namespace peldram
