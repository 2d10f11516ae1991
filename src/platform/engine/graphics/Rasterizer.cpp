/*
 * Paints the triangles of a display list one after another into an image. Each command gets a
 * Painter, which reads its textures through Samplers; FillTriangle gives the painter the
 * triangle's texture scale before it asks for any pixel, because the scale selects the mip levels.
 * Every covered pixel is interpolated, painted and blended over what is already there, so the
 * drawing order decides the result. The target holds premultiplied colour until the last triangle
 * is done, and only then becomes straight alpha.
 */
#include "platform/engine/graphics/Rasterizer.h"

#include "platform/engine/graphics/DisplayList.h"
#include "platform/engine/graphics/Texture.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace peldram {
namespace {

// Red, green, blue and alpha from 0 to 1, in one vector register: several times faster here than Vector4.
using Rgba = float __attribute__((vector_size(16)));
using Lanes = std::int32_t __attribute__((vector_size(16)));

constexpr int kAlpha = 3;

Rgba Unpack(Color32 c) {
    return __builtin_convertvector((Lanes{c.r, c.g, c.b, c.a}), Rgba) * (1.f / 255);
}

Rgba AtMost(Rgba color, float limit) {
    // The comparison and the choice work lane by lane; adding the limit to a zero vector puts it
    // in all four lanes.
    return color < limit ? color : Rgba{} + limit;
}

Color32 Pack(Rgba color) {
    // The conversion cuts off the fraction, so adding 0.5 rounds: 0.5 becomes 128. A lane that is
    // not a number fails the comparison with 0 and becomes 0.
    const Lanes bytes = __builtin_convertvector(AtMost(color > 0 ? color : Rgba{}, 1) * 255 + 0.5f, Lanes);
    const auto byte = [&](int lane) { return static_cast<std::uint8_t>(bytes[lane]); };
    return {byte(0), byte(1), byte(2), byte(kAlpha)};
}

// For values within the range of int. std::floor is a library call on processors without SSE4.
int Floor(float value) {
    // The cast rounds towards zero, so a negative fraction needs one less: -0.25 gives 0, which is
    // greater than -0.25, hence -1.
    const int whole = static_cast<int>(value);
    return whole - (static_cast<float>(whole) > value);
}

// Reads one texture. Within a triangle the scale is constant, so the mip levels are chosen once for each.
class Sampler {
public:
    explicit Sampler(const Texture* texture, bool alreadyPremultiplied = false) {
        if (!texture)
            return;
        mLevels = texture->Levels(alreadyPremultiplied);
        mSmooth = texture->filterMode != FilterMode::Point;
        mRepeats = texture->wrapMode == WrapMode::Repeat;
    }

    // Takes the change of the texture coordinates from one pixel to the next.
    void SetScale(Vector2 stepX, Vector2 stepY) {
        // With one level or point filtering, the sampler stays on the full-size level.
        if (mLevels.size() < 2 || !mSmooth)
            return;
        const Vector2 size(mLevels[0].Width(), mLevels[0].Height());
        // The steps are in texture coordinates; times the size of the largest level they become
        // texels. The faster direction decides.
        const float texelsPerPixel = std::max(glm::length(stepX * size), glm::length(stepY * size));
        const float wanted = std::log2(texelsPerPixel) + DisplayList::kMipBias;
        // Four texels per pixel give log2 = 2, less 0.5 is 1.5: level 1 with half of level 2 mixed
        // in. A step of zero gives minus infinity and so level 0. At the last level the share is
        // 0, which keeps Sample from reading a level beyond it.
        const float level = wanted > 0 ? std::min(wanted, static_cast<float>(mLevels.size() - 1)) : 0;
        mLevel = static_cast<std::size_t>(level);
        mNextLevelShare = level - static_cast<float>(mLevel);
    }

    Rgba Sample(Vector2 uv) const {
        if (mLevels.empty())
            return Rgba{1, 1, 1, 1};
        if (mRepeats)
            uv = glm::fract(uv);
        // Keeps the indices within the one texel outside that Wrap can handle.
        uv = {Clamp01(uv.x), Clamp01(uv.y)};
        const Rgba color = SampleLevel(mLevels[mLevel], uv);
        return mNextLevelShare > 0 ? Lerp(color, SampleLevel(mLevels[mLevel + 1], uv), mNextLevelShare) : color;
    }

private:
    // The index is at most one texel outside.
    int Wrap(int index, int size) const {
        // Smooth sampling reaches -1 and `size` at the borders, point sampling reaches `size` at
        // coordinate 1.
        if (index < 0)
            return mRepeats ? size - 1 : 0;
        if (index >= size)
            return mRepeats ? 0 : size - 1;
        return index;
    }

    Rgba SampleLevel(const Image& image, Vector2 uv) const {
        const int width = image.Width(), height = image.Height();
        Vector2 at = uv * Vector2(width, height);
        if (!mSmooth)
            return Unpack(image.At(Wrap(Floor(at.x), width), Wrap(Floor(at.y), height)));

        // Texel centres lie at halves. In a texture 4 wide, u = 0.5 gives 2 - 0.5 = 1.5, an even
        // mix of texels 1 and 2.
        at -= 0.5f;
        const int x = Floor(at.x), y = Floor(at.y);
        const Vector2 share = at - Vector2(x, y);
        const int left = Wrap(x, width), right = Wrap(x + 1, width);
        const auto row = [&](int index) {
            return Lerp(Unpack(image.At(left, index)), Unpack(image.At(right, index)), share.x);
        };
        return Lerp(row(Wrap(y, height)), row(Wrap(y + 1, height)), share.y);
    }

    std::span<const Image> mLevels;
    bool mSmooth = true;
    bool mRepeats = false;
    std::size_t mLevel = 0;
    float mNextLevelShare = 0;
};

// Works out the premultiplied colour of each pixel of one command.
class Painter {
public:
    explicit Painter(const DrawCommand& command)
        : mCommand(command),
          mMain(command.texture, command.effect == ShaderEffect::Premultiplied),
          mLight(command.light),
          mMask(command.mask) {
        const ScreenClip& clip = command.clips[0];
        // The mask's coordinates are half the clip's, plus 0.5, so they change half as fast per
        // pixel. That rate comes from the clip and not from a triangle, so it is set once for the
        // command.
        mMask.SetScale(Vector2(clip.x.x, clip.y.x) * 0.5f, Vector2(clip.x.y, clip.y.y) * 0.5f);
    }

    void SetScale(Vector2 stepX, Vector2 stepY) {
        mMain.SetScale(stepX, stepY);
        mLight.SetScale(stepX, stepY);
    }

    Rgba Paint(const ScreenVertex& at) const {
        const float visibility = Visibility(Vector4(at.position, 1));
        // The colour is premultiplied, so fading scales all four lanes. Visibility may be negative
        // outside a clip, which counts as nothing.
        return visibility > 0 ? Effect(at) * visibility : Rgba{};
    }

private:
    float Visibility(Vector4 position) const {
        if (position.z < 0 || position.z > 1)
            return 0;
        float visibility = 1, mask = 1;
        for (int i = 0; i < mCommand.clipCount; ++i) {
            const ScreenClip& clip = mCommand.clips[i];
            const Vector2 across(glm::dot(clip.x, position), glm::dot(clip.y, position));
            // Distance from the nearer edge on each axis. At 0.95 across with sharpness 10 it is
            // 0.05 * 10 = 0.5, half visible. The smallest value of all clips wins, and the start
            // value of 1 is the ceiling.
            const Vector2 inside = (1.f - glm::abs(across)) * clip.sharpness;
            visibility = std::min({visibility, inside.x, inside.y});
            if (i == 0 && mCommand.mask)
                mask = mMask.Sample(across * 0.5f + 0.5f)[kAlpha];
        }
        return visibility * mask;
    }

    Rgba Effect(const ScreenVertex& at) const {
        const Rgba tint{at.color.r, at.color.g, at.color.b, at.color.a}, texel = mMain.Sample(at.uv);
        // Text takes only coverage from its texture; the colour is the vertex's.
        if (mCommand.effect == ShaderEffect::Text)
            return tint * texel[kAlpha];

        const Rgba color = tint * texel;
        if (mCommand.effect == ShaderEffect::Gray) {
            // The weights add up to 1, so grey made from premultiplied channels stays within
            // alpha.
            const float gray = color[0] * 0.299f + color[1] * 0.587f + color[2] * 0.114f;
            return Rgba{gray, gray, gray, color[kAlpha]};
        }

        const Vector2 lightUv(at.uv.x + mCommand.lightShift, at.uv.y);
        if (!mCommand.light || lightUv.x < 0 || lightUv.x > 1)
            return color;
        // Scaling by alpha keeps the light off transparent parts, and the limit keeps each channel
        // within alpha, as premultiplied colour requires.
        return AtMost(color + mLight.Sample(lightUv) * color[kAlpha], color[kAlpha]);
    }

    const DrawCommand& mCommand;
    Sampler mMain, mLight, mMask;
};

using Point = glm::dvec2;

// On a grid of 1/256 pixel the edge arithmetic below is exact, so neighbouring triangles leave no gap and no overlap.
Point Snap(Vector3 position) {
    return glm::round(Point(position) * 256.0) / 256.0;
}

// An edge of a counter-clockwise triangle.
struct Edge {
    Edge(Point from, Point to) : start(from), along(to - from) {}

    // Twice the area of the triangle with that point: positive inside.
    double Weight(Point p) const { return along.x * (p.y - start.y) - along.y * (p.x - start.x); }

    // A pixel exactly on an edge belongs to the triangle to its right or, for a level edge, above it.
    bool Admits(double weight) const {
        // Two neighbours run along their shared edge in opposite directions, so of a pixel exactly
        // on it one admits and the other refuses.
        return weight > 0 || (weight == 0 && (along.y < 0 || (along.y == 0 && along.x > 0)));
    }

    Point start, along;
};

// The first and last pixel, along one axis, that a triangle can touch.
std::pair<int, int> PixelRange(double a, double b, double c, int size) {
    // Needs a size of at least 1. A triangle off the screen is clamped to border pixels, whose
    // centres then fail the edge tests.
    const auto index = [&](double value) { return static_cast<int>(std::clamp<double>(value, 0, size - 1)); };
    return {index(std::min({a, b, c})), index(std::max({a, b, c}))};
}

ScreenVertex Interpolate(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, Vector2 share) {
    const auto mix = [&](auto ScreenVertex::*member) {
        // `share` holds the parts of b and c; a has the rest.
        return a.*member + (b.*member - a.*member) * share.x + (c.*member - a.*member) * share.y;
    };
    return {mix(&ScreenVertex::position), mix(&ScreenVertex::uv), mix(&ScreenVertex::color)};
}

// Does nothing unless the corners are counter-clockwise, so a triangle of unknown winding is offered both ways.
[[gnu::flatten]] void FillTriangle(Image& target, Painter& painter, const ScreenVertex& a, const ScreenVertex& b,
                                   const ScreenVertex& c) {
    const Point pa = Snap(a.position), pb = Snap(b.position), pc = Snap(c.position);
    const Edge facingA(pb, pc), facingB(pc, pa), facingC(pa, pb);
    const double area = facingC.Weight(pc);
    // Clockwise corners give a negative area and corners in a line give 0, which must not reach
    // the divisions below.
    if (area <= 0)
        return;

    const auto uvStep = [&](double stepB, double stepC) {
        // A corner's share is the weight of the edge opposite it, divided by the area. One pixel
        // to the right changes a weight by -along.y, one pixel up by along.x, the same everywhere
        // in the triangle.
        return (b.uv - a.uv) * static_cast<float>(stepB / area) + (c.uv - a.uv) * static_cast<float>(stepC / area);
    };
    painter.SetScale(uvStep(-facingB.along.y, -facingC.along.y), uvStep(facingB.along.x, facingC.along.x));

    const double perArea = 1 / area;
    const auto [left, right] = PixelRange(pa.x, pb.x, pc.x, target.Width());
    const auto [bottom, top] = PixelRange(pa.y, pb.y, pc.y, target.Height());
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) {
            const Point centre(x + 0.5, y + 0.5);
            const Point weights(facingB.Weight(centre), facingC.Weight(centre));
            // All three tests are at the pixel's centre, so a triangle that covers only a corner
            // of the pixel leaves it alone.
            if (!facingB.Admits(weights.x) || !facingC.Admits(weights.y) || !facingA.Admits(facingA.Weight(centre)))
                continue;
            const Rgba color = painter.Paint(Interpolate(a, b, c, weights * perArea));
            Color32& pixel = target.At(x, y);
            // What was there shows through by one minus the new alpha; this holds only while both
            // colours are premultiplied.
            pixel = Pack(color + Unpack(pixel) * (1 - color[kAlpha]));
        }
    }
}

} // namespace

Image Rasterize(const DisplayList& list) {
    Image target(list.width, list.height, list.clearColor.ToBytes());
    // PixelRange could not clamp to an image without pixels.
    if (target.IsEmpty())
        return target;

    for (const DrawCommand& command : list.commands) {
        Painter painter(command);
        const auto corner = [&](std::size_t i) -> const ScreenVertex& {
            return list.vertices[list.indices[command.firstIndex + i]];
        };
        // The index count has to be a multiple of three, or the last corners would be read from
        // beyond the command.
        for (std::size_t i = 0; i < command.indexCount; i += 3) {
            FillTriangle(target, painter, corner(i), corner(i + 1), corner(i + 2));
            // The same triangle with two corners swapped. At most one of the two calls finds a
            // positive area, so nothing is blended twice.
            FillTriangle(target, painter, corner(i), corner(i + 2), corner(i + 1));
        }
    }
    target.Unpremultiply();
    return target;
}

} // namespace peldram
