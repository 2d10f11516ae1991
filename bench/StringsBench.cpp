#include "core/Format.h"
#include "support/Scripts.h"

#include <benchmark/benchmark.h>

namespace peldram {
namespace {

// Target: merge is no slower than format. One iteration is 10,000 calls.
void FillTemplate(benchmark::State& state, const char* function, const char* pattern) {
    TestHost host;
    StartBareScripts(host);
    const std::string loop =
        Format("local fill = string.{0} for i = 1, 10000 do fill('{1}', 'Novice', i, 48879) end", function, pattern);
    for (auto _ : state)
        RunLua(loop);
}
BENCHMARK_CAPTURE(FillTemplate, merge, "merge", "Chapter {0}, level {1:D3}, code {2:X8}");
BENCHMARK_CAPTURE(FillTemplate, format, "format", "Chapter %s, level %03d, code %08X");

} // namespace
} // namespace peldram
