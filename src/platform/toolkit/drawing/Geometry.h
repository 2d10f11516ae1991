// Textured quads, four vertices each. Emptying keeps the storage, so refilling allocates nothing.
#pragma once

#include "core/lists/RawList.h"
#include "platform/engine/graphics/Drawable.h"

namespace peldram {

// Rectangles given as a Vector4 are (left, bottom, right, top) throughout the toolkit.
struct Geometry {
    RawListVector3 positions;
    RawListVector2 uvs;
    RawListColor32 colors;

    int VertexCount() const { return positions.size(); }
    bool IsEmpty() const { return positions.size() == 0; }

    void Reset() {
        positions.Reset(0);
        uvs.Reset(0);
        colors.Reset(0);
    }

    void AddVertex(Vector3 position, Vector2 uv, Color32 color) {
        positions.Add(position);
        uvs.Add(uv);
        colors.Add(color);
    }

    // Clockwise from the bottom left.
    void AddQuad(Vector4 area, Vector4 uv, Color32 color) {
        AddVertex({area.x, area.y, 0}, {uv.x, uv.y}, color);
        AddVertex({area.x, area.w, 0}, {uv.x, uv.w}, color);
        AddVertex({area.z, area.w, 0}, {uv.z, uv.w}, color);
        AddVertex({area.z, area.y, 0}, {uv.z, uv.y}, color);
    }

    DrawBatch ToBatch(const Material& material) const {
        return {.positions = positions, .uvs = uvs, .colors = colors, .material = &material};
    }
};

} // namespace peldram
