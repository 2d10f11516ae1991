/*
 * Converts a loaded text asset to a raw file and passes other results through unchanged.
 */
#include "assets/LoadedAsset.h"

#include "platform/engine/TextAsset.h"

namespace peldram {

LoadedAsset LoadedAsset::WithTextAsRaw() const {
    const Handle<TextAsset> text = object.As<TextAsset>();
    if (!text)
        return *this;
    // An unreadable text yields nothing rather than the original object.
    if (text->IsUnreadable())
        return {};
    return std::make_shared<RawAsset>(text->Name(), RawData(text->bytes()));
}

} // namespace peldram
