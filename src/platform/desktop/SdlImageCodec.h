// PNG and JPEG files, and SVG for the packer. Needs neither a display nor a running engine.
#pragma once

#include "platform/engine/graphics/ImageCodec.h"

namespace peldram {

class SdlImageCodec final : public ImageCodec {
public:
    Image Decode(std::string_view file) const override;
    std::string EncodePng(const Image& image, bool withAlpha = true) const override;
    std::string EncodeJpeg(const Image& image, int quality) const override;

    // Draws an SVG document at `scale` times the size it declares.
    Image RasterizeSvg(std::string_view document, float scale = 1) const;
};

} // namespace peldram
