// The sample game as a whole, headless at 720x1280.

#include "AllocationCounter.h"
#include "core/Format.h"
#include "platform/engine/Input.h"
#include "support/Player.h"
#include "support/Process.h"
#include "support/Scripts.h"

#include <malloc.h>

#include <chrono>

namespace peldram {
namespace {

constexpr double kMegabyte = 1 << 20;

std::vector<std::string> Program(const TempDir& data, std::vector<std::string> options) {
    options.insert(options.begin(), {BuildPath("peldram"), "--headless", "--log", "--data", data.Path()});
    return options;
}

// Target: 100 ms, from starting the process to the open home screen.
void GameStartToHome(benchmark::State& state) {
    for (auto _ : state) {
        const TempDir data;
        const auto start = std::chrono::steady_clock::now();
        Process game(Program(data, {}));
        if (!game.AwaitOutput("Home is open"))
            state.SkipWithError("the game has not started");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(GameStartToHome)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// Target: 40 MB. The most that the process has resident, shared libraries included, up to the first cleared level.
void GamePeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        const TempDir data;
        Process game(Program(data, {"--input", SourcePath("scripts/first-level.input")}));
        if (!game.AwaitOutput("Cleared is open"))
            return state.SkipWithError("the level has not been cleared");
        const auto megabytes = [&](std::string_view field) { return game.StatusKilobytes(field) / 1024.0; };
        state.counters["peak_MB"] = megabytes("VmHWM");
        state.counters["of_which_files_MB"] = megabytes("RssFile");
    }
}
BENCHMARK(GamePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Target: 0.3 ms for the scripts, the update and the geometry, with every piece of the largest level on the board.
void GameDragFrame(benchmark::State& state) {
    TestHost host;
    Player player(host);
    player.WriteSave({"NOVICE", 18}, 3);
    player.Start();
    player.Tap("Home/Play");
    host.RunSeconds(3);
    player.board.Grab(0);

    int frame = 0;
    const AllocationCounter counter(state);
    for (auto _ : state) {
        Input::Post({InputEvent::Kind::TouchMove, {300 + ++frame % 100, 600}});
        host.RunFrames();
    }
}
BENCHMARK(GameDragFrame)->Unit(benchmark::kMicrosecond);

// The heap in use, as a counter named for the levels behind it.
void CountHeap(benchmark::State& state, int levels) {
    const struct mallinfo2 heap = mallinfo2();
    state.counters[Format("MB_after_{0}", levels)] = static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

// The numbers of levels after which the heap is counted.
template <class Report>
void ForEachCount(const Report& report) {
    for (const int levels : {5, 50, 500})
        report(levels);
}

// Target: the same heap after 500 levels as after 5. Each is opened, dealt and left for the next, as by the Next
// button; dragging through all of them would take minutes.
void GameMemoryOverLevels(benchmark::State& state) {
    TestHost host;
    Player player(host);
    player.WriteSave({}, 3);
    player.Start();
    int played = 0;
    const auto report = [&](int levels) {
        while (played < levels) {
            RunLua(Format("local all = game.levels.all; game.screens.Show('Play', all[#all - {0} % #all])", played++));
            host.RunFrames(12);
        }
        RunLua("game.screens.Show('Home')");
        host.RunSeconds(1);
        RunLua("collectgarbage()");
        CountHeap(state, levels);
    };
    for (auto _ : state)
        ForEachCount(report);
}
BENCHMARK(GameMemoryOverLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

// Target: the same heap after 500 cleared levels as after 5, all in one scene. Each level is played to the end and
// left through its dialog for the next, so that every cleared board's picture is taken and shown.
void GameMemoryOverClears(benchmark::State& state) {
    TestHost host;
    // Small, because each cleared level is rasterised for its picture.
    std::tie(host.options.width, host.options.height) = std::pair(360, 640);
    Player player(host);
    player.WriteSave({}, 3);
    player.Start();
    int cleared = 0;
    const auto report = [&](int levels) {
        while (cleared < levels) {
            RunLua(Format("game.screens.Show('Play', game.levels.all[{0}])", 2 + cleared++ % 3));
            player.ClearLevel();
        }
        RunLua("collectgarbage()");
        host.RunFrames();
        CountHeap(state, levels);
    };
    for (auto _ : state)
        ForEachCount(report);
}
BENCHMARK(GameMemoryOverClears)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace peldram
