// What the game would find wrong with a source only while it runs, found while packing instead: scripts and module
// lists that do not parse are errors, and rows of texts that would not be read as they were meant are warnings.
#pragma once

#include <string>

namespace peldram {

// `path` is the file's below the folder that is packed, which tells what the file is. Throws for an error; warnings go
// to the log, naming `file` and the line.
void CheckSource(const std::string& file, std::string_view path, std::string_view bytes);

} // namespace peldram
