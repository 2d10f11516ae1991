// The key pair that tests sign downloaded content with. Each test program makes its own.
#pragma once

#include "platform/package/container/Signing.h"

#include <map>

namespace peldram {

// A TestHost trusts it.
const KeyPair& TestKey();

// A container's bytes, signed with that key.
std::string SignedWithTestKey(std::string container);

// The bytes of an unsigned package of raw files, given by name.
std::string PackageOf(const std::map<std::string, std::string>& files);

} // namespace peldram
