/*
 * Encodes the picture before touching the disk, so an encoder that throws leaves no new folder and
 * no half-written file behind.
 */
#include "platform/engine/graphics/ImageCodec.h"

#include "core/Files.h"
#include "core/Text.h"

namespace peldram {

void ImageCodec::Save(const Image& image, const std::string& path, bool withAlpha, OtherKinds others) const {
    const std::string file = EndsWithIgnoreCase(path, "jpg") ? EncodeJpeg(image, 100) : EncodePng(image, withAlpha);
    CreateDirectories(ParentDirectory(path));
    ReplaceFile(path, file, others);
}

} // namespace peldram
