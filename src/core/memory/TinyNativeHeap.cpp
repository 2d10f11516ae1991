/*
 * Small requests are cut from the current chunk by moving mPos towards mEnd. Every chunk, shared
 * or made for one request, is linked in front of the last through mChunk, and Clear follows those
 * links.
 */
#include "core/memory/TinyNativeHeap.h"

#include "core/memory/NativeMemory.h"

#include <algorithm>
#include <new>
#include <utility>

namespace peldram {
namespace {

constexpr std::size_t kLeastChunkSize = 4000;

// Refuses sizes that no block can have before any arithmetic on them can wrap.
std::size_t Checked(std::size_t size) {
    if (size > NativeMemory::kMaxBlockSize)
        throw std::bad_alloc();
    return size;
}

std::size_t RoundUpTo8(std::size_t size) {
    return (size + 7) & ~std::size_t{7};
}

} // namespace

void* TinyNativeHeap::Allocate(std::size_t nSize) {
    nSize = RoundUpTo8(Checked(nSize));
    if (static_cast<std::size_t>(mEnd - mPos) < nSize) {
        // With 16000-byte chunks, a request for 9000 that does not fit gets its own chunk, while
        // one for 8000 starts a new shared chunk and gives up what was left of the old one.
        if (nSize > mChunkSize / 2)
            return AllocateChunk(nSize);
        mPos = static_cast<char*>(AllocateChunk(mChunkSize));
        mEnd = mPos + mChunkSize;
    }
    return std::exchange(mPos, mPos + nSize);
}

void* TinyNativeHeap::AllocateChunk(std::size_t memSize) {
    const std::size_t size = Checked(memSize) + sizeof(Chunk);
    mChunk = new (NativeMemory::Alloc(size, NativeMemoryType::ChunkHeap)) Chunk{mChunk};
    mMemorySize += size;
    return mChunk + 1;
}

void TinyNativeHeap::Clear() {
    // The link is read out before the chunk that holds it is freed.
    while (mChunk)
        NativeMemory::Free(std::exchange(mChunk, mChunk->mNext));
    mPos = mEnd = nullptr;
    mMemorySize = 0;
}

void TinyNativeHeap::SetChunkSize(std::size_t size) {
    // A size of 4001 becomes 4008. It applies from the next shared chunk on.
    mChunkSize = RoundUpTo8(std::clamp(size, kLeastChunkSize, NativeMemory::kMaxBlockSize));
}

} // namespace peldram
