// A fresh headless game with a data folder of its own. Tests get one through HostTest; benchmarks and fuzzers make
// their own.
#pragma once

#include "app/Host.h"
#include "core/Log.h"
#include "support/Paths.h"

#include <functional>
#include <optional>

namespace peldram {

class TestHost {
public:
    TestHost();

    // Starts the game with `options`, after ending the one that is running. The data folder stays as it is.
    void Start(GameChoose mode = GameChoose::Browse);
    // Starts in Develop mode and runs until start-up has ended. Throws when it does not.
    void StartGame();
    void Stop() { mHost.reset(); }
    bool IsRunning() const { return mHost.has_value(); }

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    // Runs frames until the condition holds; false when it still does not after `maxFrames`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600);

    LogRouter logRouter;
    TempDir data;
    HostOptions options;

private:
    std::optional<Host> mHost;
};

} // namespace peldram
