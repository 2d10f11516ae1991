#include "AllocationCounter.h"
#include "platform/desktop/Stage.h"
#include "platform/engine/graphics/DisplayList.h"
#include "platform/engine/graphics/Graphics.h"
#include "support/TestHost.h"

namespace peldram {
namespace {

// A full-screen picture under 200 tiles, each a batch of its own.
void BuildBoard() {
    AddCamera();
    AddQuad({0, 0, 720, 1280}).Showing(Checkers(512, 16));
    for (int i = 0; i < 200; ++i)
        AddQuad({i % 12 * 58.f, i / 12 * 58.f, 52, 52}).Showing(Checkers(104, 8), true);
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
