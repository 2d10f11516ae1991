/*
 * Measures what a grid of lettered tiles costs per frame, moving and still, and what one raycast
 * into it costs. Each benchmark builds Tiles first, whose constructor starts the host, lays out
 * the grid and runs five frames, so set-up stays outside the timed loop. The allocation counter is
 * created after that for the same reason.
 */
#include "AllocationCounter.h"
#include "platform/toolkit/images/UITexture.h"
#include "platform/toolkit/input/UICamera.h"
#include "support/UIStage.h"

namespace peldram {
namespace {

// Tiles of 52 units, each with a letter and a collider.
struct Tiles {
    explicit Tiles(std::int64_t count) {
        host.Start();
        const Handle<GameObject> root = CreateUIRoot();
        const Handle<Texture> face = Texture::Create(Image(104, 104, {255, 255, 255, 255}));
        for (int i = 0; i < count; ++i) {
            const std::string letter(1, static_cast<char>('A' + i % 26));
            const Handle<GameObject> tile = InstantiateJson(
                R"({"components": {"UITexture": {"size": [52, 52]}, "BoxCollider": {}}, "children": [
                      {"name": "Letter", "components": {"UILabel": {"depth": 1, "text": ")" +
                    letter + R"("}}}]})",
                root);
            tile->GetComponent<UITexture>()->SetMainTexture(face);
            transforms.emplace_back(tile->transform());
        }
        Place(0);
        host.RunFrames(5);
    }

    // Rows of 13 tiles, 24 rows at most: tile 14 goes to column 1 of row 1, and tile 312 lands on
    // tile 0 again, so larger counts stack.
    void Place(float shift) {
        for (std::size_t i = 0; i < transforms.size(); ++i)
            transforms[i]->SetLocalPosition(Vector3(i % 13, i / 13 % 24, 0) * 52.f - Vector3(330 - shift, 600, 0));
    }

    static std::uint64_t Refills() {
        std::uint64_t refills = 0;
        for (const UIDrawCall* call : UIDrawCall::ActiveList())
            refills += call->RefillCount();
        return refills;
    }

    // Declared before the handles, so it is destroyed after them.
    TestHost host;
    std::vector<Handle<Transform>> transforms;
};

// Target: 200 tiles take at most 4 draw calls and 0.3 ms a frame and allocate nothing; 2,000 cost ten times that.
void MovingTiles(benchmark::State& state) {
    Tiles tiles(state.range(0));
    state.counters["drawCalls"] = static_cast<double>(UIDrawCall::ActiveList().size());
    int frame = 0;

    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // The shift grows by 0.7 a frame up to 27.3 and returns to 0 on every 40th, so the tiles
        // move in each frame but by little more than half their width.
        tiles.Place(static_cast<float>(++frame % 40) * 0.7f);
        tiles.host.RunFrames();
    }
}
BENCHMARK(MovingTiles)->Arg(200)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Target: no rebuilds and no refills.
void StillTiles(benchmark::State& state) {
    Tiles tiles(state.range(0));
    // Both baselines are read after the set-up frames, so the differences below belong to the
    // loop.
    const int index = UIDrawCall::DrawIndex();
    const std::uint64_t refills = Tiles::Refills();
    {
        // The block destroys this before the counters below are added to the state.
        const AllocationCounter allocations(state);
        for (auto _ : state)
            tiles.host.RunFrames();
    }
    state.counters["rebuilds"] = UIDrawCall::DrawIndex() - index;
    state.counters["refills"] = static_cast<double>(Tiles::Refills() - refills);
}
BENCHMARK(StillTiles)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Every pointer pays this once a frame.
void HitTestTiles(benchmark::State& state) {
    const Tiles tiles(state.range(0));

    const AllocationCounter allocations(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(UICamera::Raycast({360, 640}));
}
BENCHMARK(HitTestTiles)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace peldram
