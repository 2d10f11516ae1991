/*
 * Turns a texture region and a style into quads covering a rectangle. Cut converts texels into
 * texture coordinates and unit sizes, and FillImage uses them. The Filled type is built in
 * FillShare from corners in a unit square; the other types pair the spans of an Axis for x with
 * those of one for y. Quads are added to the geometry that is passed in, which is not reset here.
 */
#include "platform/toolkit/images/ImageFill.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace peldram {

namespace {

// Beyond this, tiles grow instead of multiplying: a tiny image on a huge widget must not exhaust memory.
constexpr float kMaxTilesPerAxis = 256;

// A stretch of one axis, with the texture coordinates at its ends.
struct Span {
    float from, to, uvFrom, uvTo;
};

// Every type but Filled treats x and y independently: the quads are the product of two rows of spans.
class Axis {
public:
    Axis(int axis, Vector4 area, const ImageSource& source, const ImageStyle& style)
        : mWhole{area[axis], area[axis + 2], source.outerUv[axis], source.outerUv[axis + 2]},
          mInner{mWhole.from, mWhole.to, source.innerUv[axis], source.innerUv[axis + 2]},
          mType(style.type),
          mFlipped(axis == 0 ? style.FlipsX() : style.FlipsY()),
          mTile(source.tileSize[axis]) {
        // Simple and Tiled keep the full length as their inner stretch, so their border spans come
        // out empty.
        if (mType == ImageType::Sliced || mType == ImageType::Advanced) {
            // Borders that do not fit shrink together.
            const float borders = source.border[axis] + source.border[axis + 2];
            // On 30 units, borders of 20 and 20 get a scale of 0.75 and take 15 each, leaving no
            // inner span. The test avoids dividing by zero.
            const float scale = borders > 0 ? Clamp01((mWhole.to - mWhole.from) / borders) : 0;
            mInner.from += source.border[axis] * scale;
            mInner.to -= source.border[axis + 2] * scale;
        }
    }

    template <class Visitor>
    void ForEachSpan(Visitor visit) const {
        // Drops empty spans. Flipping mirrors a span about the middle and swaps its texture
        // coordinates: in a whole of 0 to 100, 0 to 10 becomes 90 to 100.
        const auto emit = [&](Span span) {
            const float mirror = mWhole.from + mWhole.to;
            if (span.to > span.from)
                visit(mFlipped ? Span{mirror - span.to, mirror - span.from, span.uvTo, span.uvFrom} : span);
        };
        if (mType == ImageType::Simple)
            return emit(mWhole);

        emit({mWhole.from, mInner.from, mWhole.uvFrom, mInner.uvFrom});
        // With a tile size of zero the inner part is stretched once; the loop would cut it into
        // 256 tiles.
        if (mType == ImageType::Sliced || !(mTile > 0)) {
            emit(mInner);
        } else {
            const float length = mInner.to - mInner.from;
            const float tile = std::max(mTile, length / kMaxTilesPerAxis);
            for (float index = 0; index * tile < length; ++index) {
                const float start = mInner.from + index * tile;
                // The last tile is cut short together with its texture: 250 units in tiles of 100
                // give two whole ones and a half.
                const float end = std::min(start + tile, mInner.to);
                emit({start, end, mInner.uvFrom, Lerp(mInner.uvFrom, mInner.uvTo, (end - start) / tile)});
            }
        }
        emit({mInner.to, mWhole.to, mInner.uvTo, mWhole.uvTo});
    }

private:
    Span mWhole;
    Span mInner;
    ImageType mType;
    bool mFlipped;
    float mTile;
};

// Where a clock hand at that angle leaves the unit square.
Vector2 RimPoint(float degrees) {
    // Scaling the longer component to 0.5 reaches the edge: 0 degrees gives (0.5, 1), 45 gives (1,
    // 1) and 90 gives (1, 0.5).
    const Vector2 hand(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    return 0.5f + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

void FillShare(Geometry& geometry, Vector4 area, Vector4 uv, const ImageStyle& style, Color32 color) {
    const float amount = Clamp01(style.fillAmount);
    if (amount == 0)
        return;
    if (style.FlipsX())
        std::swap(uv.x, uv.z);
    if (style.FlipsY())
        std::swap(uv.y, uv.w);

    const int invertedAxis = style.fillDirection == FillDirection::Vertical ? 1 : 0;
    const auto addQuad = [&](std::initializer_list<Vector2> corners) {
        // Each corner sets both position and texture coordinate, so inverting it moves the share
        // to the other end without mirroring the picture. For Radial, inverting x turns clockwise
        // into anticlockwise.
        for (Vector2 corner : corners) {
            if (style.invertFill)
                corner[invertedAxis] = 1 - corner[invertedAxis];
            geometry.AddVertex({Lerp(area.x, area.z, corner.x), Lerp(area.y, area.w, corner.y), 0},
                               {Lerp(uv.x, uv.z, corner.x), Lerp(uv.y, uv.w, corner.y)}, color);
        }
    };

    if (style.fillDirection == FillDirection::Radial) {
        // One quad per quarter, bent at the square's corner.
        const float end = amount * 360;
        // A share of 0.3 ends at 108 degrees: the second quad has its last two corners there and
        // collapses to a triangle.
        for (float start = 0; start < end; start += 90) {
            addQuad({Vector2(0.5f), RimPoint(start), RimPoint(std::min(start + 45, end)),
                     RimPoint(std::min(start + 90, end))});
        }
    } else {
        const Vector2 far = style.fillDirection == FillDirection::Vertical ? Vector2(1, amount) : Vector2(amount, 1);
        addQuad({{0, 0}, {0, far.y}, far, {far.x, 0}});
    }
}

} // namespace

ImageSource ImageSource::Cut(const Texture& texture, Rect region, Vector4 border, float unitsPerTexel) {
    const Vector2 size = glm::max(Vector2(texture.Width(), texture.Height()), 1.f);
    const Vector4 outer(region.x, region.y, region.x + region.width, region.y + region.height);
    // The signs move each side inwards: a region from 0 to 64 with borders of 8 has its inner part
    // from 8 to 56, which repeats every 48 texels.
    const Vector4 inner = outer + border * Vector4(1, 1, -1, -1);
    return {outer / Vector4(size, size), inner / Vector4(size, size), border * unitsPerTexel,
            Vector2(inner.z - inner.x, inner.w - inner.y) * unitsPerTexel};
}

void FillImage(Geometry& geometry, Vector4 area, const ImageSource& source, const ImageStyle& style, Color32 color) {
    if (style.type == ImageType::Filled)
        return FillShare(geometry, area, source.outerUv, style, color);

    const Axis columns(0, area, source, style);
    Axis(1, area, source, style).ForEachSpan([&](Span y) {
        columns.ForEachSpan([&](Span x) {
            geometry.AddQuad({x.from, y.from, x.to, y.to}, {x.uvFrom, y.uvFrom, x.uvTo, y.uvTo}, color);
        });
    });
}

} // namespace peldram
