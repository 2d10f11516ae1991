// A log call never waits for the network: it must cost no more when the console has stalled than when it reads. And
// whatever a console sends, the game goes on playing at nearly its own pace.
#include "core/Format.h"
#include "platform/engine/Time.h"
#include "services/console/TcpClient.h"
#include "support/FakeConsole.h"
#include "support/Player.h"
#include "support/Scripts.h"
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

enum class Sender { Nobody, Paced, AskingForAFile };

// Sends what the kind of console sends, framesASecond times a second, until it is stopped or the game hangs up. It
// reads nothing back unless told to.
void Send(std::stop_token stop, const FakeConsole& console, Sender kind, int framesASecond, bool reads) {
    if (kind == Sender::Nobody)
        return;
    // A paced console sends well-formed texts of 2 MB; the other asks for the same file again and again.
    const std::string frame =
        kind == Sender::Paced
            ? FakeConsole::Frame(R"({"event":"perf_update","text":")" + std::string(k_pkg_data_max - 40, 'a') + "\"}",
                                 "-")
            : FakeConsole::Frame(R"({"event":"data_file","kind":"get","name":"big"})", "-");
    const std::jthread reader([&](std::stop_token stopReading) {
        while (reads && !stopReading.stop_requested() && console.Read())
            continue;
    });
    auto next = std::chrono::steady_clock::now();
    try {
        while (!stop.stop_requested()) {
            console.Write(frame);
            std::this_thread::sleep_until(next += std::chrono::microseconds(1'000'000) / framesASecond);
        }
    } catch (const std::runtime_error&) {
    }
}

// The levels that a player clears in 10 s of the machine's time while a console sends, each played to its end and
// left through its dialog for the next, at 360 x 640 as in GameMemoryOverClears.
void GameClearsWhileConsoleSends(benchmark::State& state, Sender kind, int framesASecond, bool reads) {
    TestHost host;
    std::tie(host.options.width, host.options.height) = std::pair(360, 640);
    Player player(host);
    player.WriteSave({}, 3);
    // Only the second start connects, so that the console takes the connection that stays.
    FakeConsole console;
    if (kind != Sender::Nobody)
        host.options.settings["console_address"] = FakeConsole::Address();
    host.options.settings["console_commands"] = kind == Sender::AskingForAFile ? "true" : "false";
    host.data.Write("big", std::string(1'900'000, 'x'));
    player.Start();
    if (kind != Sender::Nobody)
        console.Accept(host);

    for (auto _ : state) {
        const std::jthread sender(Send, std::cref(console), kind, framesASecond, reads);
        int cleared = 0;
        const std::int64_t firstFrame = Time::FrameCount();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            RunLua(Format("game.screens.Show('Play', game.levels.all[{0}])", 2 + cleared++ % 3));
            player.ClearLevel();
        }
        state.counters["clears_in_10s"] = cleared;
        state.counters["frames"] = static_cast<double>(Time::FrameCount() - firstFrame);
        state.counters["connected"] = TcpClient::Connected();
        // Hangs up on the sender, which then stops reading.
        host.Stop();
    }
}

BENCHMARK_CAPTURE(GameClearsWhileConsoleSends, Alone, Sender::Nobody, 1, false)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(GameClearsWhileConsoleSends, Paced10, Sender::Paced, 10, false)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(GameClearsWhileConsoleSends, Paced25, Sender::Paced, 25, false)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(GameClearsWhileConsoleSends, AskingForAFile, Sender::AskingForAFile, 5000, true)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(GameClearsWhileConsoleSends, AskingForAFileReadingNothing, Sender::AskingForAFile, 5000, false)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace peldram
