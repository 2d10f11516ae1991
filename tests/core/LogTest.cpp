/*
 * Checks how log lines are routed to sinks, and that neither a bad pattern nor a failing sink
 * disturbs the code that logs. The second test swaps sinks while another thread keeps logging.
 */
#include "core/Log.h"

#include <gmock/gmock.h>

#include <thread>

namespace peldram {
namespace {

TEST(Log, RoutesLinesAndNeverFailsItsCaller) {
    LogRouter router;
    std::vector<std::string> console, engine;
    router.SetSink(LogChannel::Framework, [&](LOG_TYPE, std::string_view line) {
        console.emplace_back(line);
        // Logging from within the sink must neither recurse nor deadlock; the inner line does not
        // reach this sink.
        FWDebugUtil::Log("from inside the sink");
        throw std::runtime_error("the sink failed");
    });
    router.SetSink(LogChannel::Engine, [&](LOG_TYPE, std::string_view line) { engine.emplace_back(line); });

    FWDebugUtil::Log("as it is {0}");
    FWDebugUtil::LogWarning("filled {0}", 1);
    FWDebugUtil::LogError("malformed {1}", 1);
    FWDebugUtil::Exception(std::runtime_error("{why}"), "while");
    router.EnableLog = true;
    FWDebugUtil::Log("rerouted");

    EXPECT_THAT(console, testing::ElementsAre("as it is {0}", "filled 1", "malformed {1}", "while\n{why}"));
    EXPECT_THAT(engine, testing::ElementsAre("rerouted"));
    // LogError and Exception count one each; the sink's own exceptions add nothing.
    EXPECT_EQ(router.ErrorCount(), 2);
}

TEST(LogThreads, ASinkCanBeReplacedWhileOthersLog) {
    LogRouter router;
    // Declared after the router, so it is stopped and joined before the router goes.
    const std::jthread writer([](const std::stop_token& stop) {
        while (!stop.stop_requested())
            FWDebugUtil::Log("line {0}", 1);
    });
    for (int i = 0; i < 200; ++i) {
        std::vector<std::string> lines;
        router.SetSink(LogChannel::Framework, [&](LOG_TYPE, std::string_view line) { lines.emplace_back(line); });
        FWDebugUtil::Log("mine");
        // Once this returns, no thread may still be in the old sink, because `lines` is about to
        // be destroyed.
        router.SetSink(LogChannel::Framework, {});
        ASSERT_THAT(lines, testing::Contains("mine").Times(1));
    }
}

} // namespace
} // namespace peldram
