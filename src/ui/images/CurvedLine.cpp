/*
 * A line is drawn by replacing the renderer's positions with a smoothed copy of the points, and it
 * is gone when they are cleared. A flash swaps the material, tweens the colour and clears the
 * positions at the end. All instances share one tween id, which is how a call on one line ends the
 * flash of another.
 */
#include "ui/images/CurvedLine.h"

#include "assets/GameResident.h"
#include "core/Numbers.h"
#include "platform/engine/objects/Fields.h"
#include "platform/tween/Tweens.h"

#include <glm/geometric.hpp>

namespace peldram {
namespace {

constexpr const char* kTweenId = "linerender";
constexpr float kStepSeconds = 0.3f;

// The slope between a point's neighbours; at either end the point stands in for the missing one.
Vector3 TangentAt(std::span<const Vector3> points, std::size_t i) {
    const std::size_t before = i > 0 ? i - 1 : i;
    const std::size_t after = i + 1 < points.size() ? i + 1 : i;
    // The divisor is 2 inside the line and 1 at its ends. It would be 0 for a lone point, but
    // Interpolate is only reached when there is a next point.
    return (points[after] - points[before]) / static_cast<float>(after - before);
}

// The cubic from point i to the next, at t from 0 to 1.
Vector3 Interpolate(std::span<const Vector3> points, std::size_t i, float t) {
    const float rest = 1 - t;
    const Vector3 bend = TangentAt(points, i) * rest - TangentAt(points, i + 1) * t;
    // At t = 0 and t = 1 the bend vanishes, so the curve passes through the given points.
    // Neighbouring pieces share the tangent there, so they join without a kink.
    return points[i] + (points[i + 1] - points[i]) * (t * t * (3 - 2 * t)) + bend * (t * rest);
}

void Paint(LineRenderer& line, Color color) {
    line.startColor = color;
    line.endColor = color;
}

Tween& TweenColor(LineRenderer& line, Color color) {
    return Tweens::To(line, &LineRenderer::startColor, Paint, color, kStepSeconds);
}

} // namespace

std::vector<Vector3> LineSmoother::SmoothLine(std::span<const Vector3> points, float segmentSize) {
    std::vector<Vector3> line;
    for (std::size_t i = 0; i < points.size(); ++i) {
        line.push_back(points[i]);
        // The last point starts no segment, and a size of 0 or less leaves just the given points.
        if (i + 1 == points.size() || segmentSize <= 0)
            continue;
        // A gap of 50 at size 16 gives 3 steps, so two points are added, at t = 1/3 and 2/3. A gap
        // shorter than two segments gets none.
        const int steps = Truncate(glm::distance(points[i], points[i + 1]) / segmentSize);
        for (int step = 1; step < steps; ++step)
            line.push_back(Interpolate(points, i, static_cast<float>(step) / static_cast<float>(steps)));
    }
    return line;
}

const Type& CurvedLine::StaticType() {
    static const Type type = Describe<CurvedLine, Component>("CurvedLine").Build();
    return type;
}

void CurvedLine::SetPointsToLine(std::span<const Vector3> points, float z) {
    // Completing with callbacks clears the flashing line. Done after the new positions are set, it
    // could wipe them.
    Tweens::Complete(kTweenId, true);
    LineRenderer& line = *mDrawCtrl;
    line.positions = LineSmoother::SmoothLine(points, lineSegmentSize);
    for (Vector3& position : line.positions)
        position.z = z;
    line.widthMultiplier = lineWidth;
    line.SetSharedMaterial(GameResident::Current().BRUSH);
    Paint(line, Color::White());
}

void CurvedLine::CoColorChange(Color color) {
    Tweens::Complete(kTweenId, true);
    LineRenderer& line = *mDrawCtrl;
    line.SetSharedMaterial(GameResident::Current().PENCIL);
    Paint(line, Color::White());
    Tweens::MakeSequence()
        .Append(TweenColor(line, color))
        .Append(TweenColor(line, {color.r, color.g, color.b, 0}))
        .AppendCallback([renderer = mDrawCtrl] { renderer->positions.clear(); })
        .SetTarget(line)
        .SetId(kTweenId);
}

void CurvedLine::OnCreated() {
    mDrawCtrl = gameObject().GetComponent<LineRenderer>();
    if (mDrawCtrl)
        ResetPointsToLine();
}

} // namespace peldram
