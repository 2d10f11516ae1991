/*
 * Reads use the borrowed buffer while it is held and the record's own string after that.
 */
#include "core/memory/RawData.h"

#include <utility>

namespace peldram {

std::string_view RawData::View() const {
    if (mRaw)
        return {static_cast<const char*>(mRaw.get()), mRawCount};
    return mData ? std::string_view(*mData) : std::string_view();
}

const std::string* RawData::bytes() {
    if (!mData && mRaw)
        mData.emplace(View());
    return mData ? &*mData : nullptr;
}

std::optional<std::string> RawData::TakeBytes() {
    // Must come before Dispose, while the borrowed bytes can still be copied.
    bytes();
    Dispose();
    return std::exchange(mData, std::nullopt);
}

} // namespace peldram
