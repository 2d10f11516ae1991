/*
 * Manages one block of raw bytes whose size and capacity count elements, so a list must be given
 * the same element size throughout. Growth goes through Reallocate, which replaces the block and
 * keeps as many elements as it is told.
 */
#include "core/lists/RawList.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace peldram {
namespace {

constexpr std::size_t kFirstCapacity = 32;

} // namespace

RawDataList& RawDataList::operator=(RawDataList&& other) noexcept {
    mData = std::move(other.mData);
    // With its counts at 0 the source is an empty list, whose next Add allocates anew.
    mSize = std::exchange(other.mSize, 0);
    mCapacity = std::exchange(other.mCapacity, 0);
    return *this;
}

void RawDataList::Reset(int count, std::size_t valueSize) {
    // Nothing is kept, as the contents are undefined anyway. A negative count never reallocates
    // and gives size 0.
    if (count > mCapacity)
        Reallocate(count, valueSize, 0);
    mSize = std::max(count, 0);
}

void RawDataList::Reset(const void* source, std::size_t count, std::size_t valueSize) {
    // Values from this list itself never exceed its capacity, so they are not freed before the
    // copy; memmove handles the overlap.
    if (count > static_cast<std::size_t>(mCapacity))
        Reallocate(count, valueSize, 0);
    mSize = static_cast<int>(count);
    if (count > 0)
        std::memmove(data(), source, count * valueSize);
}

void RawDataList::Grow(std::size_t valueSize) {
    // Add calls this when full, so capacities from empty run 32, 64, 128. Doubling as size_t
    // avoids int overflow.
    Reallocate(std::max(2 * static_cast<std::size_t>(mSize), kFirstCapacity), valueSize, mSize);
}

void RawDataList::Reallocate(std::size_t capacity, std::size_t valueSize, int kept) {
    // This throws for any capacity too large for an int, and then the list is unchanged.
    NativeArray<char> storage(
        static_cast<char*>(NativeMemory::AllocArray(capacity, valueSize, NativeMemoryType::RawList)));
    // `kept` must fit both blocks; the old one is released only after the copy.
    std::copy_n(mData.get(), kept * valueSize, storage.get());
    mData = std::move(storage);
    mCapacity = static_cast<int>(capacity);
}

} // namespace peldram
