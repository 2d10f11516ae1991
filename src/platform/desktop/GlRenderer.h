// Draws display lists with the graphics card, through OpenGL 2.1, pixel for pixel as the engine's Rasterizer does. Each
// combination of effects has a program of its own, so that a command pays only for the effects that it uses. A list
// that looks as the last one did is not drawn again, and where the back buffer keeps its picture only the parts of the
// screen that changed are.
#pragma once

#include "platform/engine/graphics/DisplayList.h"
#include "platform/engine/graphics/Graphics.h"
#include "platform/engine/graphics/ScreenChanges.h"
#include "platform/engine/graphics/Texture.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

struct SDL_Window;

namespace peldram {

class GlRenderer {
public:
    // Throws std::runtime_error when the window can't have a context of that version.
    explicit GlRenderer(SDL_Window& window);
    ~GlRenderer();

    // Draws what has changed since the last list, and shows it. While nothing changes it does nothing at all.
    void Present(const DisplayList& list);
    // The picture of the list, as Present would show it.
    Image Capture(const DisplayList& list);
    // For when the window has lost what it showed.
    void Expose();

    GraphicsDevice Device() const;

private:
    struct Context;

    // What a command asks of the shaders.
    struct Variant {
        enum class Tint { Plain, Text, Gray };

        static Variant Of(const DrawCommand& command);
        static constexpr std::size_t kCount = 3 * 2 * 2 * (Shader::kMaxClipCount + 1);

        // Below kCount, and different for each combination.
        std::size_t Index() const;
        // The lines that open both shaders' sources.
        std::string Defines() const;

        Tint tint = Tint::Plain;
        bool light = false;
        bool mask = false;
        int clipCount = 0;
    };

    struct Program {
        unsigned name = 0;
        int screenSizeAt = -1, lightShiftAt = -1, clipXAt = -1, clipYAt = -1, clipSharpnessAt = -1;
        // What screenSize holds.
        glm::ivec2 screenSize{};
    };

    struct Upload {
        ObjectId texture;
        unsigned name = 0;
        unsigned revision = 0;
    };

    // Whether anything changed.
    bool Draw(const DisplayList& list);
    void DrawCommands(const DisplayList& list, std::optional<PixelArea> area);
    bool KeepsBackBuffer();
    const Program& Use(const Variant& variant);
    void SetUniforms(const Program& program, const DrawCommand& command);
    void Bind(int unit, const Texture* texture, bool alreadyPremultiplied = false);
    void UploadLevels(std::span<const Image> levels);
    void DropDeadTextures();

    SDL_Window& mWindow;
    std::unique_ptr<Context> mGl;
    ScreenChanges mChanges;
    // Whether the picture in the back buffer outlasts a swap, so that a change is drawn over it.
    bool mKeepsBackBuffer = false;
    bool mBackBufferLost = false;
    // Drawn but not yet shown.
    bool mUnshown = false;
    std::array<Program, Variant::kCount> mPrograms;
    const Program* mCurrent = nullptr;
    glm::ivec2 mScreenSize{};
    unsigned mWhite = 0;
    std::map<std::pair<const Texture*, bool>, Upload> mUploads;
};

} // namespace peldram
