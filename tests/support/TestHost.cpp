/*
 * Owns one headless game and drives it frame by frame, so that time passes only as a caller runs
 * frames. Options set before Start reach the host that it creates.
 */
#include "support/TestHost.h"

#include "core/Numbers.h"
#include "core/settings/GameGlobal.h"
#include "support/TestKey.h"

namespace peldram {

TestHost::TestHost() {
    options.appFolder = BuildPath();
    options.dataFolder = data.Path();
    options.settings["update_public_key"] = TestKey().publicKey;
}

void TestHost::Start(GameChoose mode) {
    options.mode = mode;
    // Ends a running host before the new one is made.
    mHost.emplace(options);
}

void TestHost::StartGame() {
    Start(GameChoose::Develop);
    if (!RunUntil([] { return GameGlobal::Current().IsAppStarted; }))
        throw std::runtime_error("start-up did not end");
}

void TestHost::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        mHost.value().RunFrame();
}

void TestHost::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds * 60));
}

bool TestHost::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // tests it once.
    for (int i = 0; !condition(); ++i) {
        if (i == maxFrames)
            return false;
        RunFrames();
    }
    return true;
}

} // namespace peldram
