// Growable arrays of plain values in counted native memory, for widget geometry. The storage is kept across Reset, so
// geometry that is rebuilt every frame allocates nothing once grown. A bad index reads as zero and changes nothing.
#pragma once

#include "core/Math.h"
#include "core/memory/NativeMemory.h"

#include <cstddef>
#include <span>
#include <type_traits>

namespace peldram {

// The untyped storage; every operation is told the element size.
class RawDataList {
public:
    RawDataList() = default;
    RawDataList(RawDataList&& other) noexcept { *this = std::move(other); }
    RawDataList& operator=(RawDataList&& other) noexcept;

    void* data() const { return mData.get(); }
    int size() const { return mSize; }
    int capacity() const { return mCapacity; }

    // Frees the storage.
    void Clear() { *this = RawDataList(); }
    // The contents are undefined afterwards.
    void Reset(int count, std::size_t valueSize);
    // Becomes a copy of `count` values, which may be its own.
    void Reset(const void* source, std::size_t count, std::size_t valueSize);

    // A new slot at the end.
    void* Add(std::size_t valueSize) {
        if (mSize == mCapacity)
            Grow(valueSize);
        return mData.get() + valueSize * mSize++;
    }

private:
    void Grow(std::size_t valueSize);
    void Reallocate(std::size_t capacity, std::size_t valueSize, int kept);

    NativeArray<char> mData;
    int mSize = 0;
    int mCapacity = 0;
};

template <class T>
class RawListBase {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    static constexpr std::size_t valueSize = sizeof(T);

    int size() const { return mInfo.size(); }
    int capacity() const { return mInfo.capacity(); }

    T* begin() { return static_cast<T*>(mInfo.data()); }
    T* end() { return begin() + size(); }
    const T* begin() const { return static_cast<const T*>(mInfo.data()); }
    const T* end() const { return begin() + size(); }

    void Clear() { mInfo.Clear(); }
    void Reset(int count) { mInfo.Reset(count, valueSize); }
    // From another raw list or any other contiguous list.
    void Reset(std::span<const T> source) { mInfo.Reset(source.data(), source.size(), valueSize); }

    void Add(T value) { *static_cast<T*>(mInfo.Add(valueSize)) = value; }

    template <class... Parts>
    void Add(float x, float y, Parts... rest) {
        Add(T(x, y, rest...));
    }

    // Const, so that assigning to the copy does not compile; use Set.
    const T operator[](int i) const { return Holds(i) ? begin()[i] : T{}; }

    void Set(int i, T value) {
        if (Holds(i))
            begin()[i] = value;
    }

    void AddX(int i, float dx) {
        if (Holds(i))
            begin()[i].x += dx;
    }

private:
    bool Holds(int i) const { return i >= 0 && i < size(); }

    RawDataList mInfo;
};

using RawListVector2 = RawListBase<Vector2>;
using RawListVector3 = RawListBase<Vector3>;
using RawListColor32 = RawListBase<Color32>;

} // namespace peldram
