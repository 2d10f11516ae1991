/*
 * Checks the memory layer: counted native blocks, a heap that carves small requests out of chunks,
 * and buffers that may be borrowed. Most tests take the global counters first and compare them at
 * the end, because other code in the process may hold blocks of its own.
 */
#include "core/memory/NativeMemory.h"
#include "core/memory/RawData.h"
#include "core/memory/TinyNativeHeap.h"

#include <gtest/gtest.h>

#include <thread>

namespace peldram {
namespace {

using Info = NativeMemory::Info;

Info Plus(Info info, int size, int count) {
    return {info.size + size, info.count + count};
}

TEST(NativeMemory, CountsBlocksWithTheirHeadersByType) {
    const Info total = NativeMemory::allocTotalInfo();
    const Info streams = NativeMemory::InfoOf(NativeMemoryType::Stream);

    void* zeroed = NativeMemory::AllocZero(5, NativeMemoryType::Stream);
    void* untyped = NativeMemory::Alloc(0, NativeMemoryType::Count);
    EXPECT_EQ(std::string(static_cast<char*>(zeroed), 5), std::string(5, '\0'));
    // Each block carries an 8-byte header: 5 + 8 and 0 + 8 make 21 bytes in two blocks. The block
    // of type Count shows up in the total alone.
    EXPECT_EQ(NativeMemory::allocTotalInfo(), Plus(total, 21, 2));
    EXPECT_EQ(NativeMemory::InfoOf(NativeMemoryType::Stream), Plus(streams, 13, 1));

    NativeMemory::Free(zeroed);
    NativeMemory::Free(untyped);
    EXPECT_EQ(NativeMemory::allocTotalInfo(), total);
    EXPECT_EQ(NativeMemory::InfoOf(NativeMemoryType::Stream), streams);
}

TEST(NativeMemory, RefusesSizesThatWouldWrap) {
    const Info total = NativeMemory::allocTotalInfo();
    TinyNativeHeap heap;
    // Each size goes wrong in its own way: the first passes INT32_MAX once 8 header bytes are
    // added, the second wraps to 4 with them, and the third wraps to 2 bytes when doubled for
    // char16_t.
    for (const std::size_t size : {std::size_t{INT32_MAX} - 7, SIZE_MAX - 3, SIZE_MAX / 2 + 2}) {
        EXPECT_THROW(NativeMemory::Alloc(size, NativeMemoryType::None), std::bad_alloc);
        EXPECT_THROW(MakeNativeArray<char16_t>(size, NativeMemoryType::None), std::bad_alloc);
        EXPECT_THROW(heap.Allocate(size), std::bad_alloc);
        EXPECT_THROW(heap.AllocateChunk(size), std::bad_alloc);
    }
    EXPECT_EQ(heap.memorySize(), 0u);
    EXPECT_EQ(NativeMemory::allocTotalInfo(), total);
}

TEST(NativeMemoryThreads, TotalsBalance) {
    const Info total = NativeMemory::allocTotalInfo();
    const auto churn = [] {
        for (int i = 0; i < 20000; ++i)
            MakeNativeArray<char>(i % 50, NativeMemoryType::None);
    };
    std::thread other(churn);
    churn();
    // The totals balance only once both threads are done, so the join comes before the comparison.
    other.join();
    EXPECT_EQ(NativeMemory::allocTotalInfo(), total);
}

TEST(TinyNativeHeap, LargeRequestsLeaveTheCurrentChunkCurrent) {
    const Info before = NativeMemory::InfoOf(NativeMemoryType::ChunkHeap);
    const auto chunks = [&] { return NativeMemory::InfoOf(NativeMemoryType::ChunkHeap).count - before.count; };
    TinyNativeHeap heap;
    EXPECT_EQ(heap.Allocate(0), nullptr);

    char* first = static_cast<char*>(heap.Allocate(1));
    // One byte takes up 8, and 9000 more still fit into the same chunk.
    EXPECT_EQ(heap.Allocate(9000), first + 8);
    // This does not fit into what is left and gets a chunk of its own. The next small request
    // still continues in the first chunk, at 8 + 9000.
    heap.Allocate(8001);
    EXPECT_EQ(chunks(), 2);
    EXPECT_EQ(heap.Allocate(3), first + 9008);
    // At 8000 the request is no longer treated as large, so the fresh chunk becomes the current
    // one and also serves the next request.
    char* fresh = static_cast<char*>(heap.Allocate(8000));
    EXPECT_EQ(heap.Allocate(8000), fresh + 8000);
    EXPECT_EQ(chunks(), 3);

    heap.Clear();
    EXPECT_EQ(heap.memorySize(), 0u);
    EXPECT_EQ(NativeMemory::InfoOf(NativeMemoryType::ChunkHeap), before);
    heap.SetChunkSize(100);
    EXPECT_EQ(heap.chunkSize(), 4000u);
    heap.SetChunkSize(5001);
    heap.Allocate(1);
    // 5001 is rounded up to 5008, and each chunk has room for one pointer besides; the earlier 100
    // was raised to the minimum of 4000.
    EXPECT_EQ(heap.memorySize(), 5008 + sizeof(void*));
}

TEST(RawData, GivesABorrowedBufferBackExactlyOnce) {
    // The buffer's first byte counts how often it came back.
    char buffer[] = "0ab";
    const auto giveBack = [](void* p) { ++*static_cast<char*>(p); };
    {
        RawData first(buffer, 3, giveBack);
        // The move hands over the duty to give the buffer back, so `first` must not do it as well.
        RawData second = std::move(first);
        EXPECT_EQ(second.bytep(), buffer);
        const std::string* copy = second.bytes();
        second.Dispose();
        second.Dispose();
        // The copy was made before the buffer went back, so it still starts with 0 while the
        // buffer now starts with 1.
        EXPECT_EQ(*copy, "0ab");
    }
    EXPECT_EQ(buffer[0], '1');
    { const RawData forgotten(buffer, 3, giveBack); }
    // Without a call to Dispose, the destructor gives the buffer back.
    EXPECT_EQ(buffer[0], '2');
}

TEST(RawData, TellsAnEmptyFileFromAFailedLoad) {
    RawData failed;
    EXPECT_EQ(failed.byteCount(), -1);
    EXPECT_EQ(failed.bytes(), nullptr);

    RawData empty{std::string()};
    EXPECT_EQ(empty.byteCount(), 0);
    // The pointer is null for an empty file too, so only the count, 0 against -1, tells it from a
    // failed load.
    EXPECT_EQ(empty.bytep(), nullptr);
    EXPECT_EQ(empty.TakeBytes(), "");
}

} // namespace
} // namespace peldram
