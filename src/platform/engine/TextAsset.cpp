/*
 * Holds a file's bytes, given at once or read by the first call of bytes(), through which text()
 * and IsUnreadable() both go.
 */
#include "platform/engine/TextAsset.h"

#include "core/Log.h"
#include "core/UTF8.h"
#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& TextAsset::StaticType() {
    static const Type type = Describe<TextAsset, Asset>("CorvaneEngine.TextAsset").Build();
    return type;
}

const std::string& TextAsset::bytes() const {
    try {
        // The reader is cleared before it runs, so a failed read is not tried again.
        if (mRead)
            mBytes = std::exchange(mRead, nullptr)();
    } catch (const std::exception& e) {
        mUnreadable = true;
        EngineLog::LogError("cannot read {0}: {1}", Name(), e.what());
    }
    return mBytes;
}

bool TextAsset::IsUnreadable() const {
    // bytes() must come first, as it may set the flag.
    return bytes().empty() && mUnreadable;
}

std::string_view TextAsset::text() const {
    return WithoutByteOrderMark(bytes());
}

} // namespace peldram
