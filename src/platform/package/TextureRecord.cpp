/*
 * Converts between an image with its sampling settings and the flat record stored in containers.
 * Both directions must keep the same field order: width, height, format, mip count, filter, wrap,
 * pixels. A 4x2 RGBA32 image takes 8 + 32 = 40 bytes.
 */
#include "platform/package/TextureRecord.h"

#include "core/Format.h"
#include "platform/package/container/LittleEndian.h"

namespace peldram {

// Textures make their own smaller levels, so a record only has to say that it wants them.
std::string EncodeTextureRecord(const Image& image, TextureSampling sampling) {
    std::string record;
    // Each dimension has sixteen bits, so 65535 is the largest a record can hold.
    AppendLittleEndian(record, static_cast<std::uint16_t>(image.Width()));
    AppendLittleEndian(record, static_cast<std::uint16_t>(image.Height()));
    record += static_cast<char>(TextureFormat::RGBA32);
    // The reader only asks whether the count is above 1, so 2 stands for a full chain.
    record += static_cast<char>(sampling.mipChain ? 2 : 1);
    record += static_cast<char>(sampling.filter);
    record += static_cast<char>(sampling.wrap);
    return record + EncodeRawPixels(image, TextureFormat::RGBA32);
}

Handle<Texture> DecodeTextureRecord(std::string_view record) {
    LittleEndianReader reader(record);
    const int width = reader.Read<std::uint16_t>();
    const int height = reader.Read<std::uint16_t>();
    const auto format = static_cast<TextureFormat>(reader.Read<std::uint8_t>());
    const int mipCount = reader.Read<std::uint8_t>();
    const auto filter = static_cast<FilterMode>(reader.Read<std::uint8_t>());
    const auto wrap = static_cast<WrapMode>(reader.Read<std::uint8_t>());
    if (width == 0 || height == 0)
        throw std::runtime_error(Format("a texture cannot be {0}x{1}", width, height));
    // The bytes were cast unchecked. One upper bound each is enough only while Trilinear and Clamp
    // remain the last enumerators.
    if (filter > FilterMode::Trilinear || wrap > WrapMode::Clamp)
        throw std::runtime_error("the texture's filter or wrap mode is not known");

    const Handle<Texture> texture =
        Texture::Create(DecodeRawPixels(width, height, format, reader.Rest()), mipCount > 1);
    texture->filterMode = filter;
    texture->wrapMode = wrap;
    return texture;
}

} // namespace peldram
