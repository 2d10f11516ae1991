/*
 * Builds a ribbon of quads through the points, anew for each camera that sees the object.
 * CollectBatches places two corners at each end of a segment, offset by HalfWidthAt. Neighbouring
 * segments get the same offset at a shared point, so they join without a gap.
 */
#include "platform/toolkit/images/LineRenderer.h"

#include "platform/engine/graphics/Camera.h"
#include "platform/engine/objects/Fields.h"
#include "platform/engine/scene/GameObject.h"

namespace peldram {
namespace {

// How far the corner of a sharp bend may stand out, in half widths.
constexpr float kMitreLimit = 2;

Vector2 Direction(Vector2 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vector2(0);
}

} // namespace

const Type& LineRenderer::StaticType() {
    static const Type type = Describe<LineRenderer, Renderer>("CorvaneEngine.LineRenderer")
                                 .With("positions", &LineRenderer::positions)
                                 .With("widthMultiplier", &LineRenderer::widthMultiplier)
                                 .With("startColor", &LineRenderer::startColor)
                                 .With("endColor", &LineRenderer::endColor)
                                 .Build();
    return type;
}

Vector3 LineRenderer::HalfWidthAt(std::size_t point) const {
    // Bends are measured in x and y alone. An end point has one zero direction and takes the
    // other's.
    const Vector2 in = point > 0 ? Direction(positions[point] - positions[point - 1]) : Vector2(0);
    const Vector2 out = point + 1 < positions.size() ? Direction(positions[point + 1] - positions[point]) : Vector2(0);
    const Vector2 along = in + out != Vector2(0) ? Direction(in + out) : in;
    // Dividing by the cosine of half the bend keeps the ribbon's width: at a right angle the
    // corner stands out 1.41 half widths. The floor of 0.5 caps that at 2 and avoids dividing by
    // zero when points coincide.
    const float cosine = std::max({glm::dot(along, in), glm::dot(along, out), 1 / kMitreLimit});
    return Vector3(-along.y, along.x, 0) * (widthMultiplier / 2 / cosine);
}

void LineRenderer::CollectBatches(const Camera& camera, std::vector<DrawBatch>& batches) {
    if (!IsActiveAndEnabled() || !SharedMaterial() || positions.size() < 2 || !camera.Sees(gameObject().Layer()))
        return;

    const auto addCorner = [&](std::size_t point, float v) {
        // Counts points, not distance, so texture and colour advance equally over long and short
        // segments. The early return for fewer than two points keeps the divisor above zero.
        const float u = static_cast<float>(point) / static_cast<float>(positions.size() - 1);
        mGeometry.AddVertex(transform().TransformPoint(positions[point] + HalfWidthAt(point) * (2 * v - 1)), {u, v},
                            Lerp(startColor, endColor, u).ToBytes());
    };
    mGeometry.Reset();
    for (std::size_t point = 1; point < positions.size(); ++point) {
        addCorner(point - 1, 0);
        addCorner(point - 1, 1);
        addCorner(point, 1);
        addCorner(point, 0);
    }
    batches.push_back(mGeometry.ToBatch(*SharedMaterial()));
}

} // namespace peldram
