// The fixture for anything that needs the engine: a host that is running in Browse mode when the test begins. A test
// that needs more calls StartGame, after changing `options` or writing to `data` if it likes.
//
// An error line in the log, also during shutdown, fails the test unless it takes it with log.TakeErrors().
#pragma once

#include "support/LogCapture.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

namespace peldram {

class HostTest : public testing::Test, public TestHost {
protected:
    HostTest() { Start(); }
    // Before a derived fixture's members go, since scene objects may refer to them.
    void TearDown() override { Stop(); }

    LogCapture log{logRouter};
};

} // namespace peldram
