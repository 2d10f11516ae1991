// A picture as the renderers take it: triangles in screen space, in drawing order, with their materials resolved.
// Transforming, sorting and culling happen here once, so that the window and off-screen pictures cannot disagree.
#pragma once

#include "platform/engine/graphics/Drawable.h"
#include "platform/engine/graphics/Shader.h"

#include <array>

namespace peldram {

struct ScreenVertex {
    // Pixels from the bottom left; z runs from 0 on the near plane to 1 on the far plane.
    Vector3 position;
    Vector2 uv;
    // Premultiplied.
    Vector4 color;
};

// A clip region in screen space. The dot products of `x` and `y` with (position, 1) run from -1 to 1 across it.
struct ScreenClip {
    Vector4 x{};
    Vector4 y{};
    // How fast alpha rises from an edge inwards.
    Vector2 sharpness{};
};

// A run of triangles that are painted alike and blended over what is there, as premultiplied colour.
struct DrawCommand {
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;

    ShaderEffect effect = ShaderEffect::Colored;
    // Null stands for white.
    const Texture* texture = nullptr;
    // Added to the colour, read at the main texture's coordinates plus `lightShift` in u; dark outside 0..1.
    const Texture* light = nullptr;
    float lightShift = 0;
    // Its alpha is stretched over the first clip.
    const Texture* mask = nullptr;
    int clipCount = 0;
    std::array<ScreenClip, Shader::kMaxClipCount> clips{};
};

// Points at textures, so it has to be drawn before the game runs again. Reusing a list saves its allocations.
class DisplayList {
public:
    // Sampling leans this far towards the larger mip level, which keeps shrunken art crisp.
    static constexpr float kMipBias = -0.5f;

    // Empties the list.
    void Reset(int screenWidth, int screenHeight, Color background);
    // Adds what the camera sees of the drawables.
    void AddView(const Camera& camera, std::span<Drawable* const> drawables);
    // Makes that part of the screen the whole picture.
    void Crop(int x, int y, int cropWidth, int cropHeight);

    int width = 0;
    int height = 0;
    // Premultiplied.
    Color clearColor;
    std::vector<ScreenVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand> commands;

private:
    void AddBatch(const DrawBatch& batch, const glm::mat4& worldToScreen, const glm::mat4& screenToWorld);
    void AddTriangles(const DrawBatch& batch, std::uint32_t firstVertex);

    std::vector<DrawBatch> mBatches;
    std::vector<std::pair<int, std::size_t>> mOrder;
};

} // namespace peldram
