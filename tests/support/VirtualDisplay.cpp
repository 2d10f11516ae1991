/*
 * Starts Xvfb, waits for the display number that it prints, and keeps it running until the object
 * is destroyed.
 */
#include "support/VirtualDisplay.h"

#include "core/Format.h"
#include "core/Text.h"

#include <sanitizer/lsan_interface.h>

#include <csignal>
#include <stdexcept>

// Null in a build without the leak checker.
#pragma weak __lsan_disable
#pragma weak __lsan_enable

namespace peldram {

// The exec puts Xvfb in the shell's place, so the later SIGTERM reaches the server itself.
VirtualDisplay::VirtualDisplay(bool withOpenGl, int width, int height)
    : mServer({"sh", "-c",
               Format("exec Xvfb -displayfd 1 -screen 0 {1}x{2}x24 -nolisten tcp -noreset {0}extension GLX 2>/dev/null",
                      withOpenGl ? "+" : "-", width, height)}) {
    if (!mServer.AwaitOutput("\n"))
        throw std::runtime_error("cannot start Xvfb");
    // This follows the check because a constructor that throws gets no destructor call to switch
    // leak checking on again.
    if (__lsan_disable)
        __lsan_disable();
}

// Asked to end, it removes its socket.
VirtualDisplay::~VirtualDisplay() {
    mServer.Signal(SIGTERM);
    mServer.Wait();
    if (__lsan_enable)
        __lsan_enable();
}

std::string VirtualDisplay::Name() const {
    // The output "99\n" becomes ":99".
    return ":" + std::string(Trim(mServer.Output()));
}

} // namespace peldram
