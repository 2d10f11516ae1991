// An image that can be drawn, with the way it is sampled. Texture coordinates run from (0, 0) at the bottom left to
// (1, 1) at the top right.
#pragma once

#include "platform/engine/graphics/Image.h"
#include "platform/engine/objects/Object.h"

#include <memory>
#include <string_view>

namespace peldram {

// These three are stored in packages by number.
enum class TextureFormat : std::uint8_t { Alpha8 = 1, RGB24 = 2, RGBA32 = 3, ARGB32 = 4 };
enum class FilterMode : std::uint8_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class WrapMode : std::uint8_t { Repeat = 0, Clamp = 1 };

// Raw pixel data is tightly packed, bottom row first; Alpha8 is white with that alpha. Smaller mip levels may follow
// the full image and are ignored, since textures make their own. Throws std::invalid_argument for an unknown format or
// too little data.
Image DecodeRawPixels(int width, int height, TextureFormat format, std::string_view data);
std::string EncodeRawPixels(const Image& image, TextureFormat format);

class Texture final : public Asset {
public:
    PELDRAM_TYPE

    // With a mip chain the texture stays smooth when drawn at less than half its size.
    static Handle<Texture> Create(Image image, bool mipChain = false);

    int Width() const { return mImage.Width(); }
    int Height() const { return mImage.Height(); }
    const Image& GetImage() const { return mImage; }
    bool HasMipChain() const { return mMipChain; }

    // Replaces the pixels and the size.
    void SetImage(Image image);
    // Overwrites a region, such as one glyph of an atlas. Many calls in a frame cost one upload.
    void SetPixels(int x, int y, const Image& pixels);

    // For renderers: the mip levels, largest first, premultiplied so that filtering leaves no dark fringes.
    const std::vector<Image>& Levels(bool alreadyPremultiplied) const;
    // The same, to be kept by another thread: the levels of a changed texture are made anew, never changed.
    std::shared_ptr<const std::vector<Image>> SharedLevels(bool alreadyPremultiplied) const;
    // For renderers: changes whenever the pixels do.
    unsigned Revision() const { return mRevision; }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

private:
    void MarkChanged();

    Image mImage;
    bool mMipChain = false;
    unsigned mRevision = 0;
    mutable std::shared_ptr<const std::vector<Image>> mLevels[2];
};

} // namespace peldram
