// Draws display lists with the graphics card, through OpenGL 2.1, pixel for pixel as the engine's Rasterizer does. Each
// combination of effects has a program of its own, so that a command pays only for the effects that it uses.
#pragma once

#include "platform/engine/graphics/DisplayList.h"
#include "platform/engine/graphics/Graphics.h"
#include "platform/engine/graphics/Texture.h"

#include <array>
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

    const Program& Use(const Variant& variant);
    void SetUniforms(const Program& program, const DrawCommand& command);
    void Bind(int unit, const Texture* texture, bool alreadyPremultiplied = false);
    void UploadLevels(std::span<const Image> levels);
    void DropDeadTextures();

    std::unique_ptr<Context> mGl;
    std::array<Program, Variant::kCount> mPrograms;
    const Program* mCurrent = nullptr;
    glm::ivec2 mScreenSize{};
    unsigned mWhite = 0;
    std::map<std::pair<const Texture*, bool>, Upload> mUploads;
};

} // namespace peldram
