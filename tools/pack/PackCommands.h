// The command line of peldram-pack.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace peldram {

// Returns the exit status: 0, 1 when the command failed, 2 for a bad command line.
int RunPackTool(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors);

} // namespace peldram
