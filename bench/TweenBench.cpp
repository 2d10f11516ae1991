/*
 * Times frames in which 400 objects each carry a looping tween, with allocations counted in the
 * timed loop alone.
 */
#include "AllocationCounter.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "support/TestHost.h"

namespace peldram {
namespace {

// Target: no allocation in a frame.
void RunningTweens(benchmark::State& state) {
    TestHost host;
    host.Start();
    for (int i = 0; i < state.range(0); ++i)
        Tweens::LocalMove(GameObject::Create("tile")->transform(), {100, 50, 0}, 0.4f).SetLoops(-1, LoopType::Yoyo);
    // The tweens' first frames pass here, before the counter exists.
    host.RunFrames(5);

    const AllocationCounter allocations(state);
    for (auto _ : state)
        host.RunFrames();
}
BENCHMARK(RunningTweens)->Arg(400);

} // namespace
} // namespace peldram
