// Turns the description in a ".sound" file into a WAV file. docs/content.md explains the description.
#pragma once

#include <string>
#include <string_view>

namespace peldram {

// Throws what is wrong with the description.
std::string SynthesizeSound(std::string_view description);

} // namespace peldram
