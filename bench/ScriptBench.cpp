#include "script/LuaRgsHelper.h"
#include "support/Scripts.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace peldram {
namespace {

using namespace LuaRgsHelper;

constexpr int kCallsPerRun = 10'000;

void StartWithHostFunctions(TestHost& host) {
    StartBareScripts(host);
    const Handle<GameObject> object = GameObject::Create("object");
    const auto scope = RgsM("bench");
    FunctionX("abs", [](double x) { return std::abs(x); });
    FunctionX("object", [object] { return object.Get(); });
}

// Targets, against PlainFunction: HostFunction costs at most 1.6 times as much, and HostMethod at most 4.5 times.
// HostMethod is the call that scripts make most often with an object: moving a scene object.
void ScriptCall(benchmark::State& state, const char* subject, const char* call) {
    TestHost host;
    StartWithHostFunctions(host);
    const std::string loop = Format("local it = {0}; for i = 1, {1} do {2} end", subject, kCallsPerRun, call);
    LuaToAddonMgr::LoadBuffer(loop, "loop");
    const LuaFunction run = Get<LuaFunction>(-1);
    for (auto _ : state)
        run.Call();
    state.SetItemsProcessed(state.iterations() * kCallsPerRun);
}
BENCHMARK_CAPTURE(ScriptCall, PlainFunction, "math.abs", "it(i)");
BENCHMARK_CAPTURE(ScriptCall, HostFunction, "bench.abs", "it(i)");
BENCHMARK_CAPTURE(ScriptCall, HostMethod, "bench.object()", "it:GO_SetPosition(i, 2, 3)");

// Target: the peaks of the second half are those of the first, with a frame after every 1,000 pushes or with none.
void PushAMillionObjects(benchmark::State& state) {
    TestHost host;
    StartWithHostFunctions(host);
    LuaToAddonMgr::LoadBuffer("for i = 1, 1000 do bench.object() end", "loop");
    const LuaFunction pushThousand = Get<LuaFunction>(-1);
    int entries[2] = {};
    int kilobytes[2] = {};
    for (auto _ : state) {
        for (int thousands = 0; thousands < 1000; ++thousands) {
            pushThousand.Call();
            const int half = thousands / 500;
            entries[half] = std::max(entries[half], LuaState::From(State()).Translator().Count());
            kilobytes[half] = std::max(kilobytes[half], lua_gc(State(), LUA_GCCOUNT, 0));
            host.RunFrames(static_cast<int>(state.range(0)));
        }
    }
    for (const int half : {0, 1}) {
        state.counters[Format("entries{0}", half + 1)] = entries[half];
        state.counters[Format("heapKB{0}", half + 1)] = kilobytes[half];
    }
}
BENCHMARK(PushAMillionObjects)->ArgName("frames")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace peldram
