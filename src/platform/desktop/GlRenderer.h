// Draws display lists with the graphics card, through OpenGL 2.1. One program shows every effect, pixel for pixel as
// the engine's Rasterizer does.
#pragma once

#include "platform/engine/graphics/DisplayList.h"
#include "platform/engine/graphics/Graphics.h"
#include "platform/engine/graphics/Texture.h"

#include <map>
#include <memory>

struct SDL_Window;

namespace peldram {

class GlRenderer {
public:
    // Throws std::runtime_error when the window can't have a context of that version.
    explicit GlRenderer(SDL_Window& window);
    ~GlRenderer();

    // Into the window's back buffer.
    void Draw(const DisplayList& list);
    // What the last Draw left there.
    Image ReadBack(int width, int height) const;

    GraphicsDevice Device() const;

private:
    struct Context;

    struct Upload {
        ObjectId texture;
        unsigned name = 0;
        unsigned revision = 0;
    };

    void SetUniforms(const DrawCommand& command);
    void Bind(int unit, const Texture* texture, bool alreadyPremultiplied = false);
    void UploadLevels(std::span<const Image> levels);
    void DropDeadTextures();

    std::unique_ptr<Context> mGl;
    unsigned mWhite = 0;
    std::map<std::pair<const Texture*, bool>, Upload> mUploads;
};

} // namespace peldram
