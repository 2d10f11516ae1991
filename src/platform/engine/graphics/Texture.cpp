/*
 * Converts between raw bytes and images, and keeps a texture's pixels together with the mip levels
 * derived from them. Both converters take the channel order from ChannelsOf, so they agree on each
 * format. SetImage and SetPixels change the image and then call MarkChanged, which drops the
 * cached levels; SharedLevels builds them again when they are next asked for.
 */
#include "platform/engine/graphics/Texture.h"

#include "platform/engine/objects/Fields.h"

#include <stdexcept>

namespace peldram {
namespace {

using Channel = std::uint8_t Color32::*;

// The bytes of one pixel, in order.
std::vector<Channel> ChannelsOf(TextureFormat format) {
    switch (format) {
    case TextureFormat::Alpha8:
        return {&Color32::a};
    case TextureFormat::RGB24:
        return {&Color32::r, &Color32::g, &Color32::b};
    case TextureFormat::RGBA32:
        return {&Color32::r, &Color32::g, &Color32::b, &Color32::a};
    case TextureFormat::ARGB32:
        return {&Color32::a, &Color32::r, &Color32::g, &Color32::b};
    }
    throw std::invalid_argument("unknown texture format " + std::to_string(static_cast<int>(format)));
}

} // namespace

// Dividing the data size by the channel count gives the number of whole pixels: 11 bytes of RGB24
// hold 3, too few for a 2 by 2 image, while 12 bytes are enough.
Image DecodeRawPixels(int width, int height, TextureFormat format, std::string_view data) {
    const std::vector<Channel> channels = ChannelsOf(format);
    // Checked first, so that a damaged header can't make us allocate what the data doesn't back.
    if (static_cast<std::int64_t>(width) * height > static_cast<std::int64_t>(data.size() / channels.size()))
        throw std::invalid_argument("not enough pixel data");

    // Channels that the format lacks are not written below and keep their value from this white.
    Image image(width, height, Color::White().ToBytes());
    const char* next = data.data();
    for (Color32& pixel : image.Pixels()) {
        for (const Channel channel : channels)
            pixel.*channel = static_cast<std::uint8_t>(*next++);
    }
    return image;
}

std::string EncodeRawPixels(const Image& image, TextureFormat format) {
    const std::vector<Channel> channels = ChannelsOf(format);
    std::string data(image.Pixels().size() * channels.size(), 0);
    char* next = data.data();
    for (const Color32& pixel : image.Pixels()) {
        for (const Channel channel : channels)
            *next++ = static_cast<char>(pixel.*channel);
    }
    return data;
}

const Type& Texture::StaticType() {
    static const Type type = Describe<Texture, Asset>("CorvaneEngine.Texture").Build();
    return type;
}

Handle<Texture> Texture::Create(Image image, bool mipChain) {
    const Handle<Texture> texture = peldram::Create<Texture>();
    texture->mImage = std::move(image);
    texture->mMipChain = mipChain;
    return texture;
}

void Texture::SetImage(Image image) {
    mImage = std::move(image);
    MarkChanged();
}

void Texture::SetPixels(int x, int y, const Image& pixels) {
    mImage.Paste(x, y, pixels);
    MarkChanged();
}

// Resetting gives up only this texture's hold on the levels, so whoever still has a pointer from
// SharedLevels keeps the old ones intact.
void Texture::MarkChanged() {
    ++mRevision;
    for (std::shared_ptr<const std::vector<Image>>& levels : mLevels)
        levels.reset();
}

// The reference may dangle after the next change to the texture, since the cache can be the only
// owner.
const std::vector<Image>& Texture::Levels(bool alreadyPremultiplied) const {
    return *SharedLevels(alreadyPremultiplied);
}

// Each value of the flag has its own cache slot, so asking for one kind doesn't discard the other.
std::shared_ptr<const std::vector<Image>> Texture::SharedLevels(bool alreadyPremultiplied) const {
    std::shared_ptr<const std::vector<Image>>& shared = mLevels[alreadyPremultiplied];
    if (!shared) {
        std::vector<Image> levels{mImage};
        if (!alreadyPremultiplied)
            levels.back().Premultiply();
        // Each level is made from the one before, so premultiplying the first is enough for all.
        // Without a mip chain the full image stays the only level.
        while (mMipChain && levels.back().Pixels().size() > 1)
            levels.push_back(levels.back().Halved());
        shared = std::make_shared<const std::vector<Image>>(std::move(levels));
    }
    return shared;
}

} // namespace peldram
