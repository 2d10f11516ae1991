// The start modes.
#pragma once

#include <cstdint>

namespace peldram {

enum class GameChoose : std::uint8_t {
    // Starts nothing.
    Browse,
    // Reads the version configuration and starts the game at once.
    Develop,
    // Runs the update script, which hands over to the game.
    Updater,
};

} // namespace peldram
