// Reads the picture sources: SVG, PNG and JPEG.
#pragma once

#include "platform/package/TextureRecord.h"

#include <array>

namespace peldram {

// An SVG file sets what follows the image through "data-" attributes of its root element.
struct Picture {
    Image image;
    TextureSampling sampling;
    // The left, top, right and bottom edges that a sliced sprite does not stretch, in pixels.
    std::array<int, 4> border{};
    // The units that a pixel covers, as a sprite of an atlas.
    float pixelSize = 1;
};

bool IsPicture(std::string_view path);
Picture ReadPicture(std::string_view path, std::string_view bytes);

} // namespace peldram
