// A log call never waits for the network: it must cost no more when the console has stalled than when it reads.
#include "services/console/TcpClient.h"
#include "support/FakeConsole.h"
#include "support/TestHost.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace peldram {
namespace {

enum class Console { Absent, Reading, Stalled };

void LogLine(benchmark::State& state, Console kind) {
    TestHost host;
    FakeConsole console;
    if (kind != Console::Absent)
        host.options.settings["console_address"] = FakeConsole::Address();
    host.Start();
    if (kind != Console::Absent)
        console.Accept(host);

    std::jthread reader([&] {
        while (kind == Console::Reading && console.Read())
            continue;
    });
    int piece = 0;
    for (auto _ : state)
        FWDebugUtil::Log("piece {0} was dropped at column {1}, row {2}", ++piece, 7, 11);
    host.Stop();
}

// Enough lines to fill the queue to a stalled console, and to go on as long again.
constexpr int kLines = 400'000;

BENCHMARK_CAPTURE(LogLine, ConsoleAbsent, Console::Absent);
BENCHMARK_CAPTURE(LogLine, ConsoleReading, Console::Reading)->Iterations(kLines);
BENCHMARK_CAPTURE(LogLine, ConsoleStalled, Console::Stalled)->Iterations(kLines);

} // namespace
} // namespace peldram
