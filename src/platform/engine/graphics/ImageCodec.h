// Image files in and out. The desktop layer supplies the one implementation: use `ImageCodec::Current()`.
#pragma once

#include "core/Files.h"
#include "core/Service.h"
#include "platform/engine/graphics/Image.h"

#include <string>
#include <string_view>

namespace peldram {

// Every operation throws std::runtime_error when it fails.
class ImageCodec : public Service<ImageCodec> {
public:
    virtual ~ImageCodec() = default;

    // The content of a PNG or JPEG file.
    virtual Image Decode(std::string_view file) const = 0;
    virtual std::string EncodePng(const Image& image, bool withAlpha = true) const = 0;
    virtual std::string EncodeJpeg(const Image& image, int quality) const = 0;

    // As JPEG of the best quality when the path ends in "jpg", in any letter case, and else as PNG. Makes the folder.
    // Where the path is no regular file, `others` says whether the picture is written into it.
    void Save(const Image& image, const std::string& path, bool withAlpha = true,
              OtherKinds others = OtherKinds::Refuse) const;
};

} // namespace peldram
