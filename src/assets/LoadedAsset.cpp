#include "assets/LoadedAsset.h"

#include "platform/engine/TextAsset.h"

namespace peldram {

LoadedAsset LoadedAsset::WithTextAsRaw() const {
    if (const Handle<TextAsset> text = object.As<TextAsset>())
        return std::make_shared<RawAsset>(text->Name(), RawData(text->bytes()));
    return *this;
}

} // namespace peldram
