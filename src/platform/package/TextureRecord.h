// The form that textures have in packages and bundles: an eight-byte header and raw pixels.
#pragma once

#include "platform/engine/graphics/Texture.h"

namespace peldram {

constexpr std::size_t kTextureRecordHeaderSize = 8;

struct TextureSampling {
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    bool mipChain = false;
};

std::string EncodeTextureRecord(const Image& image, TextureSampling sampling = {});

// Throws, before it allocates anything, when the record's size does not fit its dimensions.
Handle<Texture> DecodeTextureRecord(std::string_view record);

} // namespace peldram
