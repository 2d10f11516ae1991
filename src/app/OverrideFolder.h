// The level creator writes its package files below the working folder, and the catalogue reads loose files from the
// override folder <data>/res/. The program makes the two one, wherever it was started from.
#pragma once

#include <string>

namespace peldram {

// Makes <dataFolder>/res/ and the working folder it. The catalogue looks into that folder only when it existed at
// start, so this comes before the host; and paths that the options name must be absolute by then. Throws
// std::system_error.
void EnterOverrideFolder(const std::string& dataFolder);

} // namespace peldram
