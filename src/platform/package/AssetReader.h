// Makes object templates and other assets from the JSON that docs/content.md describes.
#pragma once

#include "platform/engine/scene/GameObject.h"

namespace peldram {

// Gives the asset of a name, or null.
using AssetFinder = std::function<Handle<Object>(const std::string& name)>;

struct AssetSource {
    // For messages, and the name of an asset that gives itself none.
    std::string_view file;
    std::string_view text;
    AssetFinder findAsset;
};

// A fault in the text throws an error that names the file and the place, and leaves no object behind. An asset that
// the text refers to and that cannot be had is logged, and its field stays empty.
Handle<GameObject> ReadTemplate(const AssetSource& source);
// A file without a "type" is a material.
Handle<Object> ReadAsset(const AssetSource& source);

} // namespace peldram
