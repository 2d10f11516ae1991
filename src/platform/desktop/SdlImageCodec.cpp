/*
 * Reads PNG and JPEG files into images, writes them back, and draws SVG documents, with SDL_image
 * doing the coding. What it decodes passes through Take, which owns the surface and throws if
 * there is none, and what it encodes is collected in a string by Encode.
 */
#include "platform/desktop/SdlImageCodec.h"

#include "platform/desktop/Sdl.h"

#include <SDL_image.h>

#include <cmath>

namespace peldram {
namespace {

Image Take(SDL_Surface* decoded) {
    const SdlSurface surface(decoded);
    if (!surface)
        ThrowSdlError("cannot decode the image");
    return ToImage(*surface);
}

// Collects what `save` writes to a stream. SDL's own memory streams cannot grow.
template <class Save>
std::string Encode(Save save) {
    std::string file;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &file;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items here, not of bytes.
        return count;
    };
    // The encoders only ever ask where they are.
    stream.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    if (save(&stream) != 0)
        ThrowSdlError("cannot encode the image");
    return file;
}

} // namespace

Image SdlImageCodec::Decode(std::string_view file) const {
    const SdlStream stream = OpenBytes(file);
    // The tests put the stream back where it was, so the loader can go on with it.
    if (IMG_isPNG(stream.get()))
        return Take(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get()))
        return Take(IMG_LoadJPG_RW(stream.get()));
    throw std::runtime_error("cannot decode the image: it is neither PNG nor JPEG");
}

std::string SdlImageCodec::EncodePng(const Image& image, bool withAlpha) const {
    const SdlSurface surface = ToSurface(image, withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    // The 0 leaves the stream open: it lives on Encode's stack and has no close function.
    return Encode([&](SDL_RWops* stream) { return IMG_SavePNG_RW(surface.get(), stream, 0); });
}

std::string SdlImageCodec::EncodeJpeg(const Image& image, int quality) const {
    const SdlSurface surface = ToSurface(image, SDL_PIXELFORMAT_RGB24);
    return Encode([&](SDL_RWops* stream) { return IMG_SaveJPG_RW(surface.get(), stream, 0, quality); });
}

Image SdlImageCodec::RasterizeSvg(std::string_view document, float scale) const {
    if (!IMG_isSVG(OpenBytes(document).get()))
        throw std::runtime_error("cannot decode the image: it is not SVG");
    // The declared size is only known once the document has been drawn.
    const Image declared = Take(IMG_LoadSVG_RW(OpenBytes(document).get()));
    if (scale == 1)
        return declared;

    const float width = std::round(declared.Width() * scale), height = std::round(declared.Height() * scale);
    // Checked as floats, before the casts, and written so that NaN fails too. A side of 15 at
    // scale 1.5 gives 22.5, which rounds to 23.
    if (!(width >= 1 && height >= 1 && width <= Image::kMaxSide && height <= Image::kMaxSide))
        throw std::runtime_error("the image is empty or too large at that scale");
    // SDL_image rounds its own product up, which can add a row or column.
    Image image(static_cast<int>(width), static_cast<int>(height));
    const Image drawn = Take(IMG_LoadSizedSVG_RW(OpenBytes(document).get(), image.Width(), image.Height()));
    // Rows count from the bottom, so this lines up the top edges: 11 drawn rows for an image of 10
    // are pasted at -1.
    image.Paste(0, image.Height() - drawn.Height(), drawn);
    return image;
}

} // namespace peldram
