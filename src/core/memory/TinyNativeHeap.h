// An arena for many small strings and records that all end together: one allocation per chunk, one walk to free them.
#pragma once

#include <cstddef>

namespace peldram {

class TinyNativeHeap {
public:
    TinyNativeHeap() = default;
    TinyNativeHeap(const TinyNativeHeap&) = delete;
    TinyNativeHeap& operator=(const TinyNativeHeap&) = delete;
    ~TinyNativeHeap() { Clear(); }

    // Aligned to 8 bytes and valid until Clear. Asking an empty heap for nothing gives null.
    void* Allocate(std::size_t nSize);
    // A chunk of its own, leaving the current one for later small requests.
    void* AllocateChunk(std::size_t memSize);

    void Clear();
    void Dispose() { Clear(); }

    std::size_t chunkSize() const { return mChunkSize; }
    // At least 4000, rounded up to a multiple of 8.
    void SetChunkSize(std::size_t size);
    std::size_t memorySize() const { return mMemorySize; }

private:
    struct Chunk {
        Chunk* mNext;
    };

    Chunk* mChunk = nullptr;
    char* mPos = nullptr;
    char* mEnd = nullptr;
    std::size_t mChunkSize = 16000;
    std::size_t mMemorySize = 0;
};

} // namespace peldram
