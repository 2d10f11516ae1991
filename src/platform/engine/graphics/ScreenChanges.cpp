#include "platform/engine/graphics/ScreenChanges.h"

#include "platform/engine/graphics/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace peldram {
namespace {

// Bitwise, so that a NaN equals itself and a changed sign of zero counts.
template <class T>
bool IsSame(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

PixelArea Union(const PixelArea& a, const PixelArea& b) {
    const int left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

// Overlapping or side by side, so that one area serves both at no extra cost.
bool Touch(const PixelArea& a, const PixelArea& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

long Size(const PixelArea& area) {
    return static_cast<long>(area.width) * area.height;
}

} // namespace

bool ScreenChanges::Look::operator==(const Look& other) const {
    return effect == other.effect && texture == other.texture && light == other.light && mask == other.mask &&
           IsSame(lightShift, other.lightShift) && clipCount == other.clipCount && IsSame(clips, other.clips);
}

ScreenChanges::Look ScreenChanges::LookOf(const DrawCommand& command) {
    const auto look = [](const Texture* texture) {
        if (!texture)
            return TextureLook{};
        return TextureLook{texture->Id(), texture->Revision(),
                           static_cast<int>(texture->filterMode) * 2 + static_cast<int>(texture->wrapMode)};
    };
    Look result{command.effect,
                look(command.texture),
                look(command.light),
                look(command.mask),
                command.lightShift,
                command.clipCount,
                {}};
    // Clips past the count are never read, so they may hold anything.
    std::copy_n(command.clips.begin(), command.clipCount, result.clips.begin());
    return result;
}

std::span<const PixelArea> ScreenChanges::Update(const DisplayList& list) {
    mAreas.clear();
    mLooks.clear();
    mTriangles.clear();
    for (std::uint32_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& command = list.commands[i];
        mLooks.push_back(LookOf(command));
        for (std::size_t index = 0; index + 2 < command.indexCount; index += 3)
            mTriangles.push_back({i, command.firstIndex + index});
    }

    const bool sameFrame =
        mKnown && list.width == mLast.width && list.height == mLast.height && IsSame(list.clearColor, mLast.clearColor);
    if (!sameFrame) {
        Add({0, 0, list.width, list.height});
    } else {
        // Triangles that match at both ends, and then pairwise in the middle, paint the same pixels alike. Where the
        // middles differ in length, all of both is redrawn.
        const std::size_t before = mLastTriangles.size(), after = mTriangles.size();
        std::size_t first = 0, fromEnd = 0;
        while (first < std::min(before, after) && IsSameTriangle(first, first, list))
            ++first;
        while (fromEnd < std::min(before, after) - first &&
               IsSameTriangle(before - 1 - fromEnd, after - 1 - fromEnd, list))
            ++fromEnd;
        if (before == after) {
            for (std::size_t i = first; i < after - fromEnd; ++i) {
                if (!IsSameTriangle(i, i, list)) {
                    AddTriangle(mLast, mLastTriangles[i]);
                    AddTriangle(list, mTriangles[i]);
                }
            }
        } else {
            for (std::size_t i = first; i < before - fromEnd; ++i)
                AddTriangle(mLast, mLastTriangles[i]);
            for (std::size_t i = first; i < after - fromEnd; ++i)
                AddTriangle(list, mTriangles[i]);
        }
        Merge({0, 0, list.width, list.height});
    }

    mKnown = true;
    mLast.width = list.width;
    mLast.height = list.height;
    mLast.clearColor = list.clearColor;
    mLast.vertices = list.vertices;
    mLast.indices = list.indices;
    std::swap(mLooks, mLastLooks);
    std::swap(mTriangles, mLastTriangles);
    return mAreas;
}

bool ScreenChanges::IsSameTriangle(std::size_t before, std::size_t after, const DisplayList& list) const {
    const Triangle &old = mLastTriangles[before], &now = mTriangles[after];
    if (!(mLastLooks[old.command] == mLooks[now.command]))
        return false;
    for (std::size_t corner = 0; corner < 3; ++corner) {
        if (!IsSame(mLast.vertices[mLast.indices[old.firstIndex + corner]],
                    list.vertices[list.indices[now.firstIndex + corner]]))
            return false;
    }
    return true;
}

// Its bounds, widened by a pixel for the rounding of the corners to the grid of the rasteriser.
void ScreenChanges::AddTriangle(const DisplayList& list, const Triangle& triangle) {
    Vector2 low(INFINITY), high(-INFINITY);
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const Vector3 position = list.vertices[list.indices[triangle.firstIndex + corner]].position;
        low = glm::min(low, Vector2(position));
        high = glm::max(high, Vector2(position));
    }
    const auto clamp = [](float value, int size) {
        return static_cast<int>(std::clamp(value, 0.f, static_cast<float>(size)));
    };
    const int left = clamp(std::floor(low.x) - 1, list.width), right = clamp(std::ceil(high.x) + 1, list.width);
    const int bottom = clamp(std::floor(low.y) - 1, list.height), top = clamp(std::ceil(high.y) + 1, list.height);
    Add({left, bottom, right - left, top - bottom});
}

// The corners of one shape come one after the other, so most triangles join the area before them.
void ScreenChanges::Add(PixelArea area) {
    if (area.IsEmpty())
        return;
    if (!mAreas.empty() && Touch(mAreas.back(), area))
        mAreas.back() = Union(mAreas.back(), area);
    else
        mAreas.push_back(area);
}

void ScreenChanges::Merge(const PixelArea& screen) {
    // Many scattered changes: one pass over their bounds is cheaper than many passes.
    if (mAreas.size() > 8 * kMaxAreas) {
        PixelArea all = mAreas.front();
        for (const PixelArea& area : mAreas)
            all = Union(all, area);
        mAreas.assign(1, all);
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < mAreas.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < mAreas.size() && !merged; ++j) {
                if (Touch(mAreas[i], mAreas[j])) {
                    mAreas[i] = Union(mAreas[i], mAreas[j]);
                    mAreas.erase(mAreas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
        }
    }
    // Then the two whose union adds the fewest pixels, until few are left.
    while (mAreas.size() > kMaxAreas) {
        std::pair<std::size_t, std::size_t> best{0, 1};
        long leastGrowth = -1;
        for (std::size_t i = 0; i < mAreas.size(); ++i) {
            for (std::size_t j = i + 1; j < mAreas.size(); ++j) {
                const long growth = Size(Union(mAreas[i], mAreas[j])) - Size(mAreas[i]) - Size(mAreas[j]);
                if (leastGrowth < 0 || growth < leastGrowth)
                    std::tie(best, leastGrowth) = std::pair(std::pair(i, j), growth);
            }
        }
        mAreas[best.first] = Union(mAreas[best.first], mAreas[best.second]);
        mAreas.erase(mAreas.begin() + static_cast<std::ptrdiff_t>(best.second));
    }
    // Sorting the triangles into areas costs more than the pixels it spares once most of the screen changes.
    long changed = 0;
    for (const PixelArea& area : mAreas)
        changed += Size(area);
    if (changed * 2 > Size(screen))
        mAreas.assign(1, screen);
}

} // namespace peldram
