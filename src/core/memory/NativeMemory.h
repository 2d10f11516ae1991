// Counted allocation of raw blocks, safe from any thread. A block records its own size and type, so freeing needs only
// the address, and the totals tell where the memory has gone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace peldram {

enum class NativeMemoryType : std::uint8_t {
    None,
    ChunkHeap,
    RawList,
    RawArray,
    Stream,
    AssetBundle,
    StringMerge,
    Count
};

class NativeMemory {
public:
    // What is allocated now. The size includes each block's header.
    struct Info {
        std::int64_t size = 0;
        std::int64_t count = 0;

        bool operator==(const Info&) const = default;
    };

    static constexpr std::size_t kHeaderSize = 8;
    // The header keeps the whole size in a signed 32-bit field.
    static constexpr std::size_t kMaxBlockSize = INT32_MAX - kHeaderSize;

    // The block is aligned to 8 bytes. Throws std::bad_alloc, also for more than kMaxBlockSize; never returns null.
    static void* Alloc(std::size_t c, NativeMemoryType type);
    static void* AllocZero(std::size_t c, NativeMemoryType type);
    // Room for `count` values, with the product checked.
    static void* AllocArray(std::size_t count, std::size_t valueSize, NativeMemoryType type);
    static void FillZero(void* p, std::size_t c);
    // Null is ignored.
    static void Free(void* p);

    static Info allocTotalInfo();
    static Info InfoOf(NativeMemoryType type);

    struct Deleter {
        void operator()(void* p) const { Free(p); }
    };
};

// Owns a NativeMemory block of plain values.
template <class T>
using NativeArray = std::unique_ptr<T[], NativeMemory::Deleter>;

template <class T>
NativeArray<T> MakeNativeArray(std::size_t count, NativeMemoryType type) {
    return NativeArray<T>(static_cast<T*>(NativeMemory::AllocArray(count, sizeof(T), type)));
}

} // namespace peldram
