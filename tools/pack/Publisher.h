// Turns a folder of signed containers into an update that any static web server can offer. See docs/updates.md.
#pragma once

#include <string>

namespace peldram {

// The release is the folder <site>/<version>. It gets a patch for each file from its namesake in every release of the
// site, itself included. <site>/manifest.json is replaced last, so players never hear of files that are not there.
void PublishRelease(const std::string& site, const std::string& version);

} // namespace peldram
