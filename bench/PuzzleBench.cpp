#include "AllocationCounter.h"
#include "platform/engine/Input.h"
#include "puzzle/board/Anagram.h"
#include "puzzle/board/BoxWidgetRoot.h"
#include "puzzle/creator/LayoutSearch.h"
#include "puzzle/rules/BlocksFooter.h"
#include "puzzle/words/WordGlobal.h"
#include "support/BoardDriver.h"
#include "support/Scripts.h"

namespace peldram {
namespace {

constexpr SquareCoordinate kLargeGrid{42, 38};

// A comb of 60 letters in 20 pieces, numbered so that each word needs only pieces that have been dealt.
WordData::LEVEL TwentyPieces() {
    return MakeLevel(
        "0,0,H,conversation|0,0,V,chocolate|0,2,V,newspaper|0,4,V,education|0,6,V,something|0,8,V,telephone|"
        "0,10,V,orchestra",
        "111222333444/5.8.b.d.g.j./5.8.b.d.g.j./5.8.b.e.g.j./6.9.b.e.h.j./6.9.c.e.h.k./6.9.c.f.h.k./"
        "7.a.c.f.i.k./7.a.c.f.i.k.",
        4);
}

struct PlayScreen {
    explicit PlayScreen(CrossFitMode mode) {
        StartBareScripts(host);
        OpenBareScreen(host, "addons/lanterns/PlayBoard");
        BlocksFooter::Current().vaildInitFooters.front() = kLargeGrid;
        WordGlobal::Current().mPackage.levels = {TwentyPieces()};
        Anagram::main->mFitMode = mode;
        Load();
    }

    void Load() {
        Anagram::main->LoadLevel(1, false);
        player.WaitUntilStill();
    }

    TestHost host;
    BoardDriver player{host};
};

// Target: 2 ms, with all twenty pieces laid out and their tiles taken from the pool.
void PuzzleLoadLevel(benchmark::State& state) {
    PlayScreen screen(CrossFitMode::Hard);
    for (auto _ : state) {
        Anagram::main->LoadLevel(1, false);
        state.PauseTiming();
        screen.host.RunFrames();
        state.ResumeTiming();
    }
}
BENCHMARK(PuzzleLoadLevel)->Unit(benchmark::kMicrosecond)->Iterations(300);

// Target: 0.5 ms. The drop merges four pieces into a word of twelve letters, plays it back and deals three more.
void PuzzleDropWithMergeAndRefill(benchmark::State& state) {
    PlayScreen screen(CrossFitMode::Easy);
    for (auto _ : state) {
        state.PauseTiming();
        screen.Load();
        for (const int rootIndex : {0, 1, 2})
            screen.player.Play({rootIndex, {15 + 3 * rootIndex, 14}});
        screen.player.Grab(3);
        screen.player.CarryTo({24, 14});
        state.ResumeTiming();

        CrossBlockWidget::SetDraggedItemDragEnd();

        state.PauseTiming();
        screen.player.Release();
        if (Anagram::main->Board()->DealtPieces().size() != 7)
            state.SkipWithError("the drop has solved nothing");
        state.ResumeTiming();
    }
}
BENCHMARK(PuzzleDropWithMergeAndRefill)->Unit(benchmark::kMicrosecond)->Iterations(50);

// Target: no allocation in a whole frame, from the touch to the geometry.
void PuzzleDragFrame(benchmark::State& state) {
    PlayScreen screen(CrossFitMode::Hard);
    screen.host.RunSeconds(1);
    screen.player.Grab(0);
    int frame = 0;
    const auto drag = [&] {
        Input::Post({InputEvent::Kind::TouchMove, {300 + ++frame % 100, 600}});
        screen.host.RunFrames();
    };
    while (frame < 100)
        drag();

    const AllocationCounter counter(state);
    for (auto _ : state)
        drag();
}
BENCHMARK(PuzzleDragFrame)->Unit(benchmark::kMicrosecond);

// The last word shares no letter with the rest, so every placement of the others is tried.
void PuzzleLayoutSearchWithoutResult(benchmark::State& state) {
    const std::string words[] = {"garden", "rose", "seed", "tree", "quiz"};
    for (auto _ : state)
        benchmark::DoNotOptimize(LayoutSearch::Find(words, {12, 14}));
}
BENCHMARK(PuzzleLayoutSearchWithoutResult)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace peldram
