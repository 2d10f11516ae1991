#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

constinit thread_local std::int64_t tAllocations = 0;

} // namespace

// Not inlined, or GCC sees memory from malloc reach operator delete and calls it a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++tAllocations;
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace peldram {

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(Total() - mStart);
    mState.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

std::int64_t AllocationCounter::Total() {
    return tAllocations;
}

} // namespace peldram
