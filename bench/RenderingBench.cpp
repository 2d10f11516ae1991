#include "AllocationCounter.h"
#include "platform/desktop/Stage.h"
#include "platform/engine/graphics/DisplayList.h"
#include "platform/engine/graphics/Graphics.h"
#include "platform/engine/graphics/ScreenChanges.h"
#include "support/TestHost.h"

namespace peldram {
namespace {

// A full-screen picture under 200 tiles, each a batch of its own. Gives the camera.
Camera& BuildBoard() {
    Camera& camera = AddCamera();
    AddQuad({0, 0, 720, 1280}).Showing(Checkers(512, 16));
    for (int i = 0; i < 200; ++i)
        AddQuad({i % 12 * 58.f, i / 12 * 58.f, 52, 52}).Showing(Checkers(104, 8), true);
    return camera;
}

// What the window adds to every frame before the graphics card takes over. Target: it allocates nothing.
void ListScreen(benchmark::State& state) {
    TestHost host;
    host.Start();
    BuildBoard();
    DisplayList list;
    Graphics::ListScreen(list);

    const AllocationCounter allocations(state);
    for (auto _ : state)
        Graphics::ListScreen(list);
}
BENCHMARK(ListScreen)->Unit(benchmark::kMicrosecond);

// What the window pays to find where the picture changed, with the board standing still (0) and with all of it moved
// (1). Target: it allocates nothing.
void FindScreenChanges(benchmark::State& state) {
    TestHost host;
    host.Start();
    Camera& camera = BuildBoard();
    DisplayList lists[2];
    Graphics::ListScreen(lists[0]);
    camera.transform().SetPosition(camera.transform().Position() + Vector3(1, 0, 0));
    Graphics::ListScreen(lists[1]);
    ScreenChanges changes;
    changes.Update(lists[1]);
    changes.Update(lists[0]);

    const std::size_t step = state.range(0) ? 1 : 0;
    std::size_t next = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(changes.Update(lists[next = (next + step) % 2]));
}
BENCHMARK(FindScreenChanges)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The cost of a headless picture, and of a frame on a machine without OpenGL.
void CaptureScreen(benchmark::State& state) {
    TestHost host;
    host.Start();
    BuildBoard();
    for (auto _ : state)
        benchmark::DoNotOptimize(Graphics::CaptureScreen());
}
BENCHMARK(CaptureScreen)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace peldram
