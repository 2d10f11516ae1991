/*
 * Checks the containers at their edges: bad indexes, growth, reuse of storage and handover between
 * threads. Pointer comparisons show whether pooled storage really came back, use counts show
 * whether old elements are still held, and the native memory counters show whether a raw list
 * freed its blocks.
 */
#include "core/GCOptimize.h"
#include "core/lists/LockFreeQueue.h"
#include "core/lists/RawList.h"
#include "core/lists/SharedList.h"

#include <gmock/gmock.h>

#include <map>

namespace peldram {
namespace {

using testing::ElementsAre;

template <class List>
auto Items(const List& list) {
    return std::vector(list.begin(), list.end());
}

TEST(SharedList, EditsKeepOrderAndIgnoreBadIndexes) {
    SharedList<int> list;
    EXPECT_FALSE(list.Remove(1));
    // Gives 1, then 1 2, then 2 1 2. Indexes -1 and 4 are ignored with three items present, and 3
    // at index 1 makes 2 3 1 2.
    for (const auto& [index, item] : {std::pair{0, 1}, {1, 2}, {0, 2}, {-1, 9}, {4, 9}, {1, 3}})
        list.Insert(index, item);
    list.RemoveAt(-1);
    list.RemoveAt(4);
    EXPECT_THAT(Items(list), ElementsAre(2, 3, 1, 2));
    // Takes out only the first 2, leaving 3 1 2; the next line drops the 1.
    EXPECT_TRUE(list.Remove(2));
    list.RemoveAt(1);
    EXPECT_THAT(Items(list), ElementsAre(3, 2));
    EXPECT_FALSE(list.Contains(1));
    // Reading outside the list gives a default element instead of failing.
    EXPECT_EQ(list[-1], 0);
    EXPECT_EQ(list[2], 0);
}

TEST(SharedList, SortIsStable) {
    SharedList<int> list;
    for (const int item : {31, 12, 30, 25, 11, 39, 10})
        list.Add(item);
    // Compares the tens only, so 12, 11 and 10 count as equal and must keep the order they were
    // added in.
    list.Sort([](int a, int b) { return a / 10 - b / 10; });
    EXPECT_THAT(Items(list), ElementsAre(12, 11, 10, 25, 31, 30, 39));
}

TEST(SharedList, ReusesListsAndArraysWithoutHoldingOldElements) {
    using List = SharedList<std::shared_ptr<int>>;
    const auto element = std::make_shared<int>();
    List::Pooled list = List::GetList();
    const List* object = list.get();
    list->Add(element);
    const auto* firstArray = list->buffer();
    while (list->Count() < 300)
        list->Add(element);
    EXPECT_EQ(list->Capacity(), 512);
    // The list's 300 entries and `element` itself. Arrays outgrown on the way hold no copies, or
    // the count would be higher.
    EXPECT_EQ(element.use_count(), 301);

    List::PutList(std::move(list));
    EXPECT_EQ(element.use_count(), 1);
    list = List::GetList();
    EXPECT_EQ(list.get(), object);
    // The same list object returns without an array. Its first Add then picks up the small array
    // that it had outgrown before.
    EXPECT_EQ(list->Capacity(), 0);
    list->Add(nullptr);
    EXPECT_EQ(list->buffer(), firstArray);
}

TEST(RawList, GrowsKeepsAndFreesItsStorage) {
    const NativeMemory::Info before = NativeMemory::InfoOf(NativeMemoryType::RawList);
    {
        RawListVector3 list;
        for (int i = 0; i < 33; ++i)
            list.Add(static_cast<float>(i), 1, 2);
        EXPECT_EQ(list.capacity(), 64);
        EXPECT_EQ(list[31], Vector3(31, 1, 2));
        // At 12 bytes each this is 4294967292 bytes, which 32-bit arithmetic would take for -4.
        // The refusal leaves the 33 elements alone.
        EXPECT_THROW(list.Reset(INT32_MAX / 6), std::bad_alloc);
        EXPECT_EQ(list.size(), 33);

        // A negative size empties the list but keeps its storage.
        list.Reset(-1);
        EXPECT_EQ(list.size(), 0);
        EXPECT_EQ(list.capacity(), 64);
        list.Reset(70);
        // 70 exceeds the capacity of 64, so a new block is made for exactly 70 elements of 12
        // bytes plus an 8-byte header, and the old one is freed.
        EXPECT_EQ(NativeMemory::InfoOf(NativeMemoryType::RawList).size - before.size, 70 * 12 + 8);
    }
    EXPECT_EQ(NativeMemory::InfoOf(NativeMemoryType::RawList), before);
}

TEST(RawList, CopiesAndIgnoresBadIndexes) {
    RawListVector2 list;
    list.Reset(std::vector<Vector2>{{1, 2}, {3, 4}});
    for (const int bad : {-1, 2}) {
        list.Set(bad, {9, 9});
        list.AddX(bad, 9);
        EXPECT_EQ(list[bad], Vector2(0, 0));
    }
    list.Set(0, {5, 6});
    list.AddX(1, 10);
    // Resetting a list from itself keeps its contents.
    list.Reset(list);
    RawListVector2 copy;
    copy.Reset(list);
    EXPECT_THAT(Items(copy), ElementsAre(Vector2(5, 6), Vector2(13, 4)));
}

TEST(LockFreeQueueThreads, DeliversEverythingInOrderThroughASmallRing) {
    LockFreeQueue<std::string> queue(3);
    EXPECT_EQ(queue.Dequeue(), std::nullopt);
    std::thread producer([&] {
        for (int i = 0; i < 100; ++i)
            queue.Enqueue(std::to_string(i));
    });
    // The items are taken out before the join, since a producer facing a full ring could not
    // finish otherwise.
    for (int expected = 0; expected < 100; std::this_thread::yield()) {
        if (const auto item = queue.Dequeue()) {
            EXPECT_EQ(*item, std::to_string(expected++));
        }
    }
    producer.join();
}

TEST(GCOptimize, AMissingKeyIsADefaultButABadNumberIsAnError) {
    const std::map<int, std::string> texts{{1, "-12"}, {2, "twelve"}};
    EXPECT_EQ(GCOptimize::X_TryGetInt(texts, 1), -12);
    EXPECT_EQ(GCOptimize::X_TryGetInt(texts, 3), 0);
    EXPECT_THROW(GCOptimize::X_TryGetInt(texts, 2), std::invalid_argument);
    EXPECT_EQ(GCOptimize::X_TryGetValue(texts, 3), "");
    // Gives a pointer to the value inside the map, not to a copy.
    EXPECT_EQ(ShortcutExtensionsDict10::TryGetValue(texts, 2), &texts.at(2));
}

} // namespace
} // namespace peldram
