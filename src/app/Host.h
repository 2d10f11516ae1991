// The whole running game: makes every service in order, connects the folders to each other, and ends it all in order.
#pragma once

#include "app/GameChoose.h"
#include "core/BuildSettings.h"

#include <memory>
#include <string>

namespace peldram {

struct HostOptions {
    GameChoose mode = GameChoose::Develop;
    // The folder that holds the application archive.
    std::string appFolder;
    // The persistent data folder. It must exist.
    std::string dataFolder;
    // Overrides of the archive's build settings.
    BuildSettings::Values settings;
    // No display or sound device, and a stepped clock.
    bool headless = true;
    // In pixels; 0 leaves the size to the platform.
    int width = 0;
    int height = 0;
    std::uint64_t seed = 1;
};

// The log is not part of it: whoever makes a Host keeps a LogRouter, and so hears start-up and shutdown too.
class Host {
public:
    // Creates the application object; its start mode takes over in the first frame.
    explicit Host(const HostOptions& options);
    ~Host();

    void RunFrame();

private:
    struct Services;

    std::unique_ptr<Services> mServices;
};

} // namespace peldram
