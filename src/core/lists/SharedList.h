// A list for working sets that are rebuilt many times a second. Its arrays and the list objects themselves come from
// pools shared by all lists of one element type, so steady use allocates nothing. Main thread only. A bad index is
// never an error: it reads as the default value and changes nothing.
#pragma once

#include "core/lists/CacheList.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace peldram {

template <class T>
class SharedList {
    struct BackToPool {
        void operator()(SharedList* list) const {
            list->Clear();
            ThePools().lists.Put(std::unique_ptr<SharedList>(list));
        }
    };

public:
    // A list on loan from the pool, to which it returns when the loan ends.
    using Pooled = std::unique_ptr<SharedList, BackToPool>;

    static constexpr int BufferMiniSize = 8;

    static Pooled GetList() { return Pooled(ThePools().lists.Get().release()); }
    static void PutList(Pooled list) { list.reset(); }

    SharedList() = default;
    SharedList(SharedList&& other) noexcept : mBuffer(std::move(other.mBuffer)) {}
    SharedList& operator=(SharedList&& other) noexcept {
        mBuffer.swap(other.mBuffer);
        other.Clear();
        return *this;
    }
    ~SharedList() { Clear(); }

    int Count() const { return static_cast<int>(mBuffer.size()); }
    int Capacity() const { return static_cast<int>(mBuffer.capacity()); }
    T operator[](int index) const { return Holds(index) ? mBuffer[index] : T{}; }

    // The first Count() elements, to read and write in place.
    T* buffer() { return mBuffer.data(); }
    T* begin() { return mBuffer.data(); }
    T* end() { return begin() + Count(); }
    const T* begin() const { return mBuffer.data(); }
    const T* end() const { return begin() + Count(); }

    void Add(T item) {
        MakeRoom();
        mBuffer.push_back(std::move(item));
    }

    void Insert(int index, T item) {
        if (index < 0 || index > Count())
            return;
        MakeRoom();
        mBuffer.insert(mBuffer.begin() + index, std::move(item));
    }

    void RemoveAt(int index) {
        if (Holds(index))
            mBuffer.erase(mBuffer.begin() + index);
    }

    // Removes the first equal element.
    bool Remove(const T& item) {
        const auto index = static_cast<int>(std::find(begin(), end(), item) - begin());
        const bool found = Holds(index);
        RemoveAt(index);
        return found;
    }

    bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

    // Also gives the array back.
    void Clear() { PutBuffer(std::exchange(mBuffer, {})); }

    // Stable and in place. `comparer(a, b)` is above 0 when a must come after b.
    template <class CompareFunc>
    void Sort(CompareFunc comparer) {
        for (int next = 1; next < Count(); ++next) {
            for (int i = next; i > 0 && comparer(mBuffer[i - 1], mBuffer[i]) > 0; --i)
                std::swap(mBuffer[i - 1], mBuffer[i]);
        }
    }

private:
    using Buffer = std::vector<T>;

    // Larger arrays are made and dropped outside the pools.
    static constexpr std::array<std::size_t, 7> kBufferSizes{4, 8, 16, 32, 64, 128, 256};

    struct Pools {
        std::array<std::vector<Buffer>, kBufferSizes.size()> buffers;
        CacheList<SharedList> lists{100};
    };

    // Never destroyed, so a list may end at any time up to the end of the process.
    static Pools& ThePools() {
        static Pools& pools = *new Pools;
        return pools;
    }

    static std::vector<Buffer>* FreeBuffers(std::size_t size) {
        const auto sizeClass = std::find(kBufferSizes.begin(), kBufferSizes.end(), size);
        return sizeClass == kBufferSizes.end() ? nullptr : &ThePools().buffers[sizeClass - kBufferSizes.begin()];
    }

    static Buffer GetBuffer(std::size_t size) {
        Buffer buffer;
        if (std::vector<Buffer>* free = FreeBuffers(size); free && !free->empty()) {
            buffer = std::move(free->back());
            free->pop_back();
        }
        buffer.reserve(size);
        return buffer;
    }

    static void PutBuffer(Buffer buffer) {
        buffer.clear();
        if (std::vector<Buffer>* free = FreeBuffers(buffer.capacity()))
            free->push_back(std::move(buffer));
    }

    bool Holds(int index) const { return index >= 0 && index < Count(); }

    void MakeRoom() {
        if (mBuffer.size() == mBuffer.capacity())
            AllocateMore();
    }

    void AllocateMore() {
        Buffer larger = GetBuffer(std::max<std::size_t>(2 * mBuffer.capacity(), BufferMiniSize));
        larger.assign(std::make_move_iterator(mBuffer.begin()), std::make_move_iterator(mBuffer.end()));
        PutBuffer(std::exchange(mBuffer, std::move(larger)));
    }

    Buffer mBuffer;
};

} // namespace peldram
