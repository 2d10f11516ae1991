#include "core/Format.h"
#include "script/LuaRgsHelper.h"
#include "support/Scripts.h"

#include <benchmark/benchmark.h>

namespace peldram {
namespace {

// The same rows twice: as a table's text, and as Lua source with a constructor for each row.
constexpr char kMakeRows[] = R"(
    json = [[{"fields": [{"name": "id", "type": "int"}, {"name": "level", "type": "int"},
        {"name": "gold", "type": "int"}, {"name": "rate", "type": "float"}, {"name": "name", "type": "string"},
        {"name": "icon", "type": "string"}, {"name": "bonus", "type": "int"}, {"name": "items", "type": "int[]"}]}]]
    local rows, constructors = {'title'}, {}
    for id = 1, count do
        local cells = {id, id % 100, id * 7 % 30000, id % 977 / 8, 'name' .. id % 5000, 'icon' .. id % 50,
                       id % 10 == 0 and id or 0, id % 20, id % 7}
        rows[id + 1] = string.format('%d\t%d\t%d\t%s\t%s\t%s\t%d\t%d#%d', unpack(cells))
        constructors[id] = string.format(
            '{id=%d,level=%d,gold=%d,rate=%s,name="%s",icon="%s",bonus=%d,items={%d,%d}},', unpack(cells))
    end
    text = table.concat(rows, '\n')
    source = 'return {' .. table.concat(constructors, '\n') .. '}'
)";

double CollectedHeap() {
    lua_State* L = LuaRgsHelper::State();
    // The string table and the scratch buffer only halve with each collection.
    for (int i = 0; i < 8; ++i)
        lua_gc(L, LUA_GCCOLLECT, 0);
    return lua_gc(L, LUA_GCCOUNT, 0) * 1024.0;
}

// Target: packed takes at most a third of the time and 40% of the heap of constructors, and is linear in rows.
void LoadRows(benchmark::State& state, const char* load) {
    TestHost host;
    StartBareScripts(host);
    RunLua(Format("count = {0} {1}", state.range(0), kMakeRows));
    const double before = CollectedHeap();
    for (auto _ : state) {
        RunLua(load);
        state.PauseTiming();
        state.counters["heap_bytes_per_row"] = (CollectedHeap() - before) / static_cast<double>(state.range(0));
        RunLua("assert(#lines == count) lines = nil collectgarbage()");
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(LoadRows, packed, "lines = select(2, Morvid.MB.LoadData(json, text))")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadRows, constructors, "lines = loadstring(source)()")
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace peldram
