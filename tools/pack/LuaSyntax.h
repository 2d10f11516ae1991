// Compiles a script without running it, so that a syntax error stops the build rather than the game.
#pragma once

#include <string_view>

namespace peldram {

// Throws with the line, the column and Lua's own words for the first syntax error.
void CheckLuaSyntax(std::string_view source);

} // namespace peldram
