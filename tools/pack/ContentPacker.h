// Packs folders of source files, laid out as docs/content.md describes. Each function returns a container's bytes,
// which depend on nothing but the files' names and content. Bad content throws an error that names the file.
#pragma once

#include <string>

namespace peldram {

std::string PackPackage(const std::string& folder);
std::string PackBundle(const std::string& folder);
std::string PackArchive(const std::string& contentFolder);

} // namespace peldram
