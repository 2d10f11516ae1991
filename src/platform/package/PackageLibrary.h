// The package library: plain functions that read and patch vbz3 packages, handed out by number. None of them throws;
// why one failed goes to the engine's log. docs/container-format.md lists them.
#pragma once

#include <cstdint>

namespace peldram {

using PkgFunctionAddress = void (*)();

// Null for a number that names no function. A PackageStore must be running while packages are open.
extern "C" PkgFunctionAddress getPkgFunction(std::int32_t funcIdx);

} // namespace peldram
