// Counts the heap allocations of a benchmark's timed loop. Make one just before the loop; when it ends it reports
// "allocations" per iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace peldram {

class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : mState(state) {}
    ~AllocationCounter();

    // Calls of operator new on this thread so far.
    static std::int64_t Total();

private:
    benchmark::State& mState;
    std::int64_t mStart = Total();
};

} // namespace peldram
