/*
 * Wraps SDL's C calls: failed conversions and streams become exceptions, a subsystem's start and
 * stop follow an object's lifetime, and pictures are copied between Image and SDL_Surface. Both
 * directions go through a 32-bit RGBA surface and copy row by row, because an Image keeps its
 * bottom row first while SDL keeps the top one first. Other pixel formats are left to SDL's own
 * conversion.
 */
#include "platform/desktop/Sdl.h"

#include "platform/engine/graphics/Image.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace peldram {
namespace {

// SDL counts rows from the top.
void* RowFromBottom(SDL_Surface& surface, int row) {
    // Steps by the pitch, since SDL may pad its rows. In a surface 3 rows high, row 0 is SDL's row
    // 2.
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - row) * surface.pitch;
}

SdlSurface Convert(SDL_Surface& surface, SDL_PixelFormatEnum format) {
    SdlSurface converted(SDL_ConvertSurfaceFormat(&surface, format, 0));
    if (!converted)
        ThrowSdlError("cannot convert the image");
    return converted;
}

} // namespace

void ThrowSdlError(const std::string& action) {
    throw std::runtime_error(action + ": " + SDL_GetError());
}

SdlSubsystem::SdlSubsystem(Uint32 flag) : mFlag(flag) {
    // The application handles SIGINT and SIGTERM itself, with or without a window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A failure is only recorded, so the owner has to ask IsRunning.
    mRunning = SDL_InitSubSystem(flag) == 0;
}

SdlSubsystem::~SdlSubsystem() {
    // SDL counts the starts of each subsystem, so only one that succeeded may be given back.
    if (mRunning)
        SDL_QuitSubSystem(mFlag);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

SdlStream OpenBytes(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX)
        throw std::runtime_error("the file is empty or too large");
    // The stream points into the caller's bytes, which have to outlive it.
    SdlStream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream)
        ThrowSdlError("cannot read the file");
    return stream;
}

SdlSurface ToSurface(const Image& image, SDL_PixelFormatEnum format) {
    if (image.IsEmpty())
        throw std::runtime_error("the image is empty");
    SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        ThrowSdlError("cannot make an image");
    for (int row = 0; row < image.Height(); ++row)
        std::memcpy(RowFromBottom(*surface, row), &image.At(0, row), image.Width() * sizeof(Color32));
    return format == SDL_PIXELFORMAT_RGBA32 ? std::move(surface) : Convert(*surface, format);
}

Image ToImage(SDL_Surface& surface) {
    if (surface.w <= 0 || surface.h <= 0 || surface.w > Image::kMaxSide || surface.h > Image::kMaxSide)
        throw std::runtime_error("the image is empty or too large");
    Image image(surface.w, surface.h);
    // Converted whatever its format, so that each pixel can be read as a Color32.
    const SdlSurface rgba = Convert(surface, SDL_PIXELFORMAT_RGBA32);
    for (int row = 0; row < image.Height(); ++row)
        std::copy_n(static_cast<const Color32*>(RowFromBottom(*rgba, row)), image.Width(), &image.At(0, row));
    return image;
}

} // namespace peldram
