// Small conveniences for SDL's C interface. Only this folder's sources include it.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace peldram {

class Image;

// Throws "<action>: <SDL's reason>".
[[noreturn]] void ThrowSdlError(const std::string& action);

template <auto release>
struct SdlDeleter {
    void operator()(auto* resource) const { release(resource); }
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>>;
using SdlStream = std::unique_ptr<SDL_RWops, SdlDeleter<SDL_RWclose>>;

// Keeps a part of SDL, such as SDL_INIT_VIDEO, running.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool IsRunning() const { return mRunning; }

private:
    Uint32 mFlag;
    bool mRunning;
};

// Reads the bytes in place.
SdlStream OpenBytes(std::string_view bytes);

SdlSurface ToSurface(const Image& image, SDL_PixelFormatEnum format);
Image ToImage(SDL_Surface& surface);

} // namespace peldram
