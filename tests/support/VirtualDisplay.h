// An X server without a screen, on a display number that it picks itself. Leaks go unchecked while it runs, because the
// graphics driver and D-Bus never free some of what they allocate.
#pragma once

#include "support/Process.h"

namespace peldram {

class VirtualDisplay {
public:
    explicit VirtualDisplay(bool withOpenGl, int width = 800, int height = 720);
    ~VirtualDisplay();

    // The value for DISPLAY.
    std::string Name() const;

private:
    Process mServer;
};

} // namespace peldram
