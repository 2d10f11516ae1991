// A ribbon through a list of points in its object's space, with its material's texture stretched along it. It is no
// widget: its material's render queue says where it is drawn.
#pragma once

#include "platform/engine/models/Renderer.h"
#include "platform/toolkit/drawing/Geometry.h"

namespace peldram {

class LineRenderer : public Renderer, private Drawable {
public:
    PELDRAM_TYPE

    std::vector<Vector3> positions;
    float widthMultiplier = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();

private:
    void CollectBatches(const Camera& camera, std::vector<DrawBatch>& batches) override;

    Vector3 HalfWidthAt(std::size_t point) const;

    Geometry mGeometry;
};

} // namespace peldram
