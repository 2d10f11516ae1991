// A picture in memory: 8-bit RGBA with straight (not premultiplied) alpha. Like everything else in the engine it is
// counted from the bottom left, so row 0 is the bottom row.
#pragma once

#include "core/Math.h"

#include <span>
#include <vector>

namespace peldram {

class Image {
public:
    static constexpr int kMaxSide = 16384;

    Image() = default;
    // Throws std::invalid_argument for a side that is negative or above kMaxSide.
    Image(int width, int height, Color32 fill = {});

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    bool IsEmpty() const { return mPixels.empty(); }

    Color32& At(int x, int y) { return mPixels[static_cast<std::size_t>(y) * mWidth + x]; }
    const Color32& At(int x, int y) const { return mPixels[static_cast<std::size_t>(y) * mWidth + x]; }
    std::span<Color32> Pixels() { return mPixels; }
    std::span<const Color32> Pixels() const { return mPixels; }

    // The part of the region that lies inside the image.
    Image Crop(int x, int y, int width, int height) const;
    // Overwrites the pixels from (x, y) on; what would fall outside is dropped.
    void Paste(int x, int y, const Image& source);
    // For formats and devices that count rows from the top.
    void FlipRows();

    void Premultiply();
    void Unpremultiply();
    // Each side halved, down to 1. Averages the channels as they are, so premultiply first.
    Image Halved() const;

    bool operator==(const Image&) const = default;

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<Color32> mPixels;
};

} // namespace peldram
