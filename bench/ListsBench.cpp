/*
 * Counts the allocations of taking a pooled SharedList and filling it with 256 ints.
 */
#include "AllocationCounter.h"
#include "core/lists/SharedList.h"

namespace peldram {
namespace {

// Target: no allocation, through every size class.
void WarmSharedList(benchmark::State& state) {
    const auto getAddPut = [] {
        SharedList<int>::Pooled list = SharedList<int>::GetList();
        for (int i = 0; i < 256; ++i)
            list->Add(i);
        benchmark::DoNotOptimize(list->buffer());
    };
    // Runs once uncounted, so that first-time allocations stay out of the figure.
    getAddPut();

    const AllocationCounter allocations(state);
    for (auto _ : state)
        getAddPut();
}
BENCHMARK(WarmSharedList);

} // namespace
} // namespace peldram
