// What a load yields: an engine object, a raw file, or nothing. It holds either against the sweep of unused assets.
#pragma once

#include "assets/RawAsset.h"
#include "platform/engine/objects/Object.h"

namespace peldram {

struct LoadedAsset {
    LoadedAsset() = default;
    LoadedAsset(Handle<Object> loaded) : object(loaded) {}
    LoadedAsset(RawAssetPtr loaded) : raw(std::move(loaded)) {}

    explicit operator bool() const { return object || raw; }

    // The same, except that a text asset becomes a raw file with its bytes.
    LoadedAsset WithTextAsRaw() const;

    Strong<Object> object;
    RawAssetPtr raw;
};

} // namespace peldram
