/*
 * Cuts out, overlays, flips, shrinks and converts pictures held as one row-by-row array of pixels.
 * Overlap does the bounds work for Crop and Paste, and Crop is itself a Paste into a smaller
 * image. Premultiply, Halved and Unpremultiply fit together in that order, since averaging
 * straight colours would let the hidden colour of transparent pixels bleed in.
 */
#include "platform/engine/graphics/Image.h"

#include <algorithm>
#include <stdexcept>

namespace peldram {
namespace {

// The part of the `length` cells from `start` on that lies between 0 and `limit`, as first and count.
std::pair<int, int> Overlap(std::int64_t start, std::int64_t length, int limit) {
    // The sum is taken in 64 bits, so no pair of ints can overflow it. A start of -3 with length
    // 10 and limit 5 gives first 0 and count 5; a negative length gives count 0.
    const std::int64_t first = std::clamp<std::int64_t>(start, 0, limit);
    const std::int64_t end = std::clamp<std::int64_t>(start + length, first, limit);
    return {static_cast<int>(first), static_cast<int>(end - first)};
}

} // namespace

Image::Image(int width, int height, Color32 fill) : mWidth(width), mHeight(height) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide)
        throw std::invalid_argument("bad image size " + std::to_string(width) + "x" + std::to_string(height));
    mPixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Image Image::Crop(int x, int y, int width, int height) const {
    const auto [left, columns] = Overlap(x, width, mWidth);
    const auto [bottom, rows] = Overlap(y, height, mHeight);
    Image part(columns, rows);
    // The negative offset puts pixel (left, bottom) of this image at (0, 0) of the part.
    part.Paste(-left, -bottom, *this);
    return part;
}

void Image::Paste(int x, int y, const Image& source) {
    const auto [left, columns] = Overlap(x, source.mWidth, mWidth);
    const auto [bottom, rows] = Overlap(y, source.mHeight, mHeight);
    // Without a column there is no first pixel in the row whose address could be taken.
    if (columns == 0)
        return;
    for (int row = bottom; row < bottom + rows; ++row)
        std::copy_n(&source.At(left - x, row - y), columns, &At(left, row));
}

void Image::FlipRows() {
    // An image with rows but no width holds no pixels, so the loop must not reach At.
    if (IsEmpty())
        return;
    // The middle row of an odd height stays where it is.
    for (int row = 0; row < mHeight / 2; ++row)
        std::swap_ranges(&At(0, row), &At(0, row) + mWidth, &At(0, mHeight - 1 - row));
}

void Image::Premultiply() {
    for (Color32& pixel : mPixels) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 100.
        const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

void Image::Unpremultiply() {
    for (Color32& pixel : mPixels) {
        // Alpha 0 leaves no colour to recover, and alpha 255 changes nothing.
        if (pixel.a == 0 || pixel.a == 255)
            continue;
        const auto scale = [&](int channel) {
            // Limited because a channel may exceed its alpha. Rounding loses a little: 100 at
            // alpha 128 comes back as 199, not 200.
            return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
        };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

Image Image::Halved() const {
    if (IsEmpty())
        return {};
    Image half(std::max(mWidth / 2, 1), std::max(mHeight / 2, 1));
    // With an odd side some cells cover three pixels, so that the last row and column are not lost.
    for (int y = 0; y < half.mHeight; ++y) {
        // Five rows become two cells, rows 0 to 1 and rows 2 to 4. Each cell begins where the one
        // before ends, so every pixel counts once.
        const int bottom = y * mHeight / half.mHeight, top = (y + 1) * mHeight / half.mHeight;
        for (int x = 0; x < half.mWidth; ++x) {
            const int left = x * mWidth / half.mWidth, right = (x + 1) * mWidth / half.mWidth;
            int r = 0, g = 0, b = 0, a = 0;
            for (int row = bottom; row < top; ++row) {
                for (int column = left; column < right; ++column) {
                    const Color32 pixel = At(column, row);
                    r += pixel.r;
                    g += pixel.g;
                    b += pixel.b;
                    a += pixel.a;
                }
            }
            const int count = (top - bottom) * (right - left);
            const auto mean = [&](int sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
            half.At(x, y) = {mean(r), mean(g), mean(b), mean(a)};
        }
    }
    return half;
}

} // namespace peldram
