/*
 * Holds one package handle from construction to Dispose, and patches through it.
 */
#include "assets/packages/Vbz3Updater.h"

#include "assets/packages/PkgFunctions.h"

#include <stdexcept>
#include <utility>

namespace peldram {

Vbz3Updater::Vbz3Updater(const std::string& pkgPath) : rawPkg(PkgFunctions::Get().openPackage(pkgPath.c_str())) {
    if (!rawPkg)
        throw std::runtime_error("can't open package: " + pkgPath);
}

bool Vbz3Updater::applyPatch(const std::string& patchPath) {
    return rawPkg && PkgFunctions::Get().applyPatch(rawPkg, patchPath.c_str()) != 0;
}

void Vbz3Updater::Dispose() {
    // The handle is nulled as it is closed, so a second Dispose does nothing and a later
    // applyPatch returns false.
    if (rawPkg)
        PkgFunctions::Get().closePackage(std::exchange(rawPkg, nullptr));
}

} // namespace peldram
