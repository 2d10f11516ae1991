/*
 * Each block starts with a header holding its full size and type, and the caller gets the address
 * just past it. Free steps back over that header to subtract exactly what Alloc added. Both report
 * through Account, which keeps one counter for the process and one for each type.
 */
#include "core/memory/NativeMemory.h"

#include <atomic>
#include <cstring>
#include <new>

namespace peldram {
namespace {

struct Header {
    std::int32_t size;
    std::int32_t type;
};
static_assert(sizeof(Header) == NativeMemory::kHeaderSize);

// The two fields change one after the other, so a read during another thread's change may pair a
// new size with an old count.
struct Counter {
    void Change(std::int64_t bytes, int blocks) {
        size.fetch_add(bytes, std::memory_order_relaxed);
        count.fetch_add(blocks, std::memory_order_relaxed);
    }

    NativeMemory::Info Read() const { return {size, count}; }

    std::atomic<std::int64_t> size = 0;
    std::atomic<std::int64_t> count = 0;
};

constexpr int kTypeCount = static_cast<int>(NativeMemoryType::Count);

// Set up at compile time, so a static constructor may allocate before this file's turn comes.
constinit Counter total;
constinit Counter byType[kTypeCount];

void Account(const Header& header, int blocks) {
    total.Change(blocks * header.size, blocks);
    // A type outside the table is counted in the total only.
    if (header.type < kTypeCount)
        byType[header.type].Change(blocks * header.size, blocks);
}

} // namespace

void* NativeMemory::Alloc(std::size_t c, NativeMemoryType type) {
    // Checked before the header is added, so the sum cannot wrap and fits the signed field.
    if (c > kMaxBlockSize)
        throw std::bad_alloc();
    const std::size_t size = c + kHeaderSize;
    auto* header = new (::operator new(size)) Header{static_cast<std::int32_t>(size), static_cast<std::int32_t>(type)};
    Account(*header, 1);
    return header + 1;
}

void* NativeMemory::AllocZero(std::size_t c, NativeMemoryType type) {
    void* block = Alloc(c, type);
    FillZero(block, c);
    return block;
}

void* NativeMemory::AllocArray(std::size_t count, std::size_t valueSize, NativeMemoryType type) {
    // Dividing avoids a product that wraps: with a 64-bit size_t, 2^62 values of 4 bytes would
    // multiply to 0 and pass as a tiny request.
    if (valueSize != 0 && count > kMaxBlockSize / valueSize)
        throw std::bad_alloc();
    return Alloc(count * valueSize, type);
}

void NativeMemory::FillZero(void* p, std::size_t c) {
    std::memset(p, 0, c);
}

void NativeMemory::Free(void* p) {
    if (!p)
        return;
    Header* header = static_cast<Header*>(p) - 1;
    Account(*header, -1);
    ::operator delete(header);
}

NativeMemory::Info NativeMemory::allocTotalInfo() {
    return total.Read();
}

NativeMemory::Info NativeMemory::InfoOf(NativeMemoryType type) {
    return type < NativeMemoryType::Count ? byType[static_cast<int>(type)].Read() : Info{};
}

} // namespace peldram
