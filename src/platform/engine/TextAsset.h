// A file's content as an asset.
#pragma once

#include "platform/engine/objects/Object.h"

#include <string_view>

namespace peldram {

class TextAsset final : public Asset {
public:
    PELDRAM_TYPE

    explicit TextAsset(std::string bytes) : mBytes(std::move(bytes)) {}
    // For a large file that may never be needed, such as a fallback font: it is read when first asked for.
    explicit TextAsset(std::function<std::string()> read) : mRead(std::move(read)) {}

    // Empty, with an error in the log, when the late read fails.
    const std::string& bytes() const;
    // Tells that from an empty file.
    bool IsUnreadable() const;
    // The bytes without a byte-order mark.
    std::string_view text() const;

private:
    mutable std::string mBytes;
    mutable std::function<std::string()> mRead;
    mutable bool mUnreadable = false;
};

} // namespace peldram
