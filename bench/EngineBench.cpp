#include "AllocationCounter.h"
#include "platform/engine/scene/GameObject.h"
#include "services/console/TcpClient.h"
#include "support/TestHost.h"

namespace peldram {
namespace {

struct IdleComponent : Component {};

// Target: 10,000 objects cost at most twice as much as 100, and a frame allocates nothing.
void IdleFrame(benchmark::State& state) {
    TestHost host;
    host.Start();
    for (int i = 0; i < state.range(0); ++i)
        GameObject::Create("idle")->AddComponent<IdleComponent>();
    host.RunFrames(5);
    // The console client's one try ends in whichever frame its thread reports back, and the failure's text is copied
    // then: work of the start, not of an idle frame.
    for (int frame = 0; frame < 1'000'000 && TcpClient::instance && TcpClient::instance->IsConnecting(); ++frame)
        host.RunFrames();

    const AllocationCounter allocations(state);
    for (auto _ : state)
        host.RunFrames();
}
BENCHMARK(IdleFrame)->Arg(100)->Arg(10'000);

// Target: with nowhere to go (0) a line is not formatted; compare with a sink that drops it (1).
void LogLine(benchmark::State& state) {
    LogRouter router;
    if (state.range(0) != 0)
        router.SetSink(LogChannel::Framework, [](LOG_TYPE, std::string_view) {});

    const AllocationCounter allocations(state);
    for (auto _ : state)
        FWDebugUtil::LogNote("loaded {0} in {1:F2}ms", "addons/lanterns/BoxWidgetRoot", 1.25);
}
BENCHMARK(LogLine)->Arg(0)->Arg(1);

} // namespace
} // namespace peldram
