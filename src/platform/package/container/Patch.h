// Patches turn one exact container into another, byte for byte. A patch is itself a container: it names its base,
// carries the new head with its signature, and brings the entries that the base does not have.
#pragma once

#include "platform/package/container/Container.h"

namespace peldram {

std::string MakePatch(const Container& base, const Container& target);

// Writes the patched container to `path`, which may be the base's own file. Throws, leaving the file as it was, when
// the patch is for another base, when the result is not signed with the key, or when anything is damaged.
void ApplyPatch(const Container& base, const Container& patch, std::string_view publicKey, const std::string& path);

} // namespace peldram
