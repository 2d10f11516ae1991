// Finds where a display list looks different from the one drawn before it, so that a window redraws only there, and
// not at all while nothing on the screen moves.
#pragma once

#include "platform/engine/graphics/DisplayList.h"
#include "platform/engine/objects/Object.h"

#include <span>
#include <vector>

namespace peldram {

// Whole pixels, counted from the bottom left.
struct PixelArea {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelArea&) const = default;
};

class ScreenChanges {
public:
    // More areas cost the renderer a pass over the list each; beyond this, neighbours are merged.
    static constexpr std::size_t kMaxAreas = 8;

    // Where the picture of `list` can differ from that of the list given last time: nothing when they look alike, the
    // whole screen the first time and after Forget. Outside the areas every pixel is painted by the same triangles, in
    // the same order and alike, as before. When they would cover most of the screen, the area is all of it.
    std::span<const PixelArea> Update(const DisplayList& list);
    // Makes the next Update give the whole screen, as when the picture on it is lost.
    void Forget() { mKnown = false; }

private:
    // Of a texture, what its pixels on the screen depend on. A dead texture's id never comes back.
    struct TextureLook {
        ObjectId id;
        unsigned revision = 0;
        int sampling = 0;

        bool operator==(const TextureLook&) const = default;
    };

    // Everything that a command paints with, but its triangles.
    struct Look {
        ShaderEffect effect{};
        TextureLook texture, light, mask;
        float lightShift = 0;
        int clipCount = 0;
        std::array<ScreenClip, Shader::kMaxClipCount> clips{};

        bool operator==(const Look& other) const;
    };

    struct Triangle {
        std::uint32_t command = 0;
        std::size_t firstIndex = 0;
    };

    static Look LookOf(const DrawCommand& command);
    bool IsSameTriangle(std::size_t before, std::size_t after, const DisplayList& list) const;
    void AddTriangle(const DisplayList& list, const Triangle& triangle);
    void Add(PixelArea area);
    void Merge(const PixelArea& screen);

    bool mKnown = false;
    DisplayList mLast;
    std::vector<Look> mLastLooks, mLooks;
    // In drawing order.
    std::vector<Triangle> mLastTriangles, mTriangles;
    std::vector<PixelArea> mAreas;
};

} // namespace peldram
