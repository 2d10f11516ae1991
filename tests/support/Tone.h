// A sound for tests to play.
#pragma once

#include <string>

namespace peldram {

constexpr int kToneLevel = 16000;

// A WAV file, 44100 Hz, 16 bits, mono, in which every sample is kToneLevel.
std::string ToneWav(float seconds);

} // namespace peldram
