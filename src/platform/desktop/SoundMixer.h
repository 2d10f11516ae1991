// The machine's sound output, through SDL_mixer.
#pragma once

#include "platform/engine/audio/AudioDevice.h"

#include <memory>

namespace peldram {

// Null, with a warning in the engine's log, when there is no sound device.
std::unique_ptr<AudioDevice> OpenSoundMixer();

} // namespace peldram
