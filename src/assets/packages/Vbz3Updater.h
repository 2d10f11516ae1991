// A package that is open for patching.
#pragma once

#include <string>

namespace peldram {

class Vbz3Updater {
public:
    // Throws when the package cannot be opened.
    explicit Vbz3Updater(const std::string& pkgPath);
    Vbz3Updater(const Vbz3Updater&) = delete;
    Vbz3Updater& operator=(const Vbz3Updater&) = delete;
    ~Vbz3Updater() { Dispose(); }

    // When it fails the package is as it was.
    bool applyPatch(const std::string& patchPath);
    void Dispose();

private:
    void* rawPkg;
};

} // namespace peldram
