/*
 * Turns what drawables offer into one list of screen-space vertices, indices and commands for a
 * renderer. AddView() collects a camera's batches, sorts them, and has AddBatch() resolve the
 * material, transform the vertices and keep the triangles that may be seen. Reset() must set the
 * size first, since triangles are tested against it, and Crop() comes after the views, since
 * cameras project to the whole screen. Colours leave here with their alpha multiplied in.
 */
#include "platform/engine/graphics/DisplayList.h"

#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/Material.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace peldram {
namespace {

Color Premultiplied(Color c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

// The tint must be premultiplied already. Multiplying two premultiplied colours gives a
// premultiplied one, so alpha is not applied twice.
Vector4 ScreenColor(Color32 given, bool premultiplied, Color tint) {
    const Color color = (premultiplied ? Color::FromBytes(given) : Premultiplied(Color::FromBytes(given))) * tint;
    return {color.r, color.g, color.b, color.a};
}

// A texture with an empty image counts as none.
const Texture* IfDrawable(const Texture* texture) {
    return texture && !texture->GetImage().IsEmpty() ? texture : nullptr;
}

// Like WorldToScreenMatrix, but with z from 0 to 1 between the clip planes.
glm::mat4 Projection(const Camera& camera) {
    const float range = camera.farClipPlane - camera.nearClipPlane;
    glm::mat4 depth(1);
    // Together these give (z - near) / range: with planes at -10 and 10, a depth of 0 becomes (0 +
    // 10) / 20 = 0.5.
    depth[2][2] = 1 / range;
    depth[3][2] = -camera.nearClipPlane / range;
    return depth * camera.WorldToScreenMatrix();
}

// Each axis becomes a row whose product with a screen position runs from -1 to 1 across the
// region. With a centre of 100 and a half size of 50, a point at 150 in the region's space gives
// 1.
ScreenClip ToScreen(const ClipRegion& region, const glm::mat4& screenToWorld) {
    constexpr float kHardEdge = 1e6f;
    const glm::mat4 toRegion = region.fromWorld * screenToWorld;
    const auto across = [&](int axis) {
        return (glm::row(toRegion, axis) - Vector4(0, 0, 0, region.center[axis])) / region.halfSize[axis];
    };
    const auto sharpness = [&](int axis) {
        // A half size of 50 with a softness of 10 gives 5. Without softness a large constant
        // stands in for the division by zero.
        return region.softness[axis] > 0 ? region.halfSize[axis] / region.softness[axis] : kHardEdge;
    };
    return {across(0), across(1), {sharpness(0), sharpness(1)}};
}

// Nothing when the batch is invisible whatever its triangles are.
std::optional<DrawCommand> Resolve(const DrawBatch& batch, const glm::mat4& screenToWorld) {
    // The material must not be null; AddView() leaves out batches without one.
    const Material& material = *batch.material;
    const Shader* shader = material.shader.Get();
    if (!shader || !shader->IsSupported())
        return std::nullopt;

    DrawCommand command;
    command.effect = shader->effect;
    command.texture = IfDrawable(material.MainTexture().Get());
    // Offsets of 0, 0.5 and 1 give shifts of 1, -1 and -3.
    if (shader->effect == ShaderEffect::FlowLight && material.GetFloat("_IsOpenFlowLight") > 0) {
        command.light = IfDrawable(material.GetTexture("_FlowLightTex").Get());
        // A sweep carries the light from just left of the image to just right of it.
        command.lightShift = 1 - 4 * material.GetFloat("_FlowLightOffset");
    }

    // Regions beyond what the shader supports are ignored.
    const int clipCount = std::min({shader->clipCount, Shader::kMaxClipCount, static_cast<int>(batch.clips.size())});
    for (int i = 0; i < clipCount; ++i) {
        const ClipRegion& region = batch.clips[i];
        // An empty region hides the whole batch, and ToScreen() would divide by its size. Written
        // as a negation so that NaN is caught too.
        if (!(region.halfSize.x > 0 && region.halfSize.y > 0))
            return std::nullopt;
        command.clips[command.clipCount++] = ToScreen(region, screenToWorld);
    }
    if (shader->textureClip && clipCount > 0)
        command.mask = IfDrawable(batch.clipMask);
    return command;
}

// Compares the triangle's bounding box with the screen and the clip planes. It may keep a triangle
// that just misses a corner, but drops none that shows.
bool MayBeVisible(Vector3 a, Vector3 b, Vector3 c, Vector3 limit) {
    for (int axis = 0; axis < 3; ++axis) {
        // An infinite or NaN coordinate makes the sum non-finite as well, so one test covers the
        // three corners.
        if (!std::isfinite(a[axis] + b[axis] + c[axis]))
            return false;
        if (std::max({a[axis], b[axis], c[axis]}) < 0 || std::min({a[axis], b[axis], c[axis]}) > limit[axis])
            return false;
    }
    return true;
}

} // namespace

void DisplayList::Reset(int screenWidth, int screenHeight, Color background) {
    width = screenWidth;
    height = screenHeight;
    clearColor = Premultiplied(background);
    vertices.clear();
    indices.clear();
    commands.clear();
}

void DisplayList::Crop(int x, int y, int cropWidth, int cropHeight) {
    const Vector4 origin(x, y, 0, 0);
    for (ScreenVertex& vertex : vertices)
        vertex.position -= Vector3(origin);
    for (DrawCommand& command : commands) {
        for (ScreenClip& clip : command.clips) {
            // Positions shrink by the origin, so the constant term grows by what the origin
            // contributed. With a factor of 0.02, a constant of -3 and an origin of 100, it
            // becomes -1, and pixel 150, now 50, still gives 0.
            clip.x.w += glm::dot(clip.x, origin);
            clip.y.w += glm::dot(clip.y, origin);
        }
    }
    width = cropWidth;
    height = cropHeight;
}

void DisplayList::AddView(const Camera& camera, std::span<Drawable* const> drawables) {
    // This also drops what earlier cameras added, which the background would cover.
    if (camera.clearBackground)
        Reset(width, height, camera.backgroundColor);

    mBatches.clear();
    for (Drawable* drawable : drawables)
        drawable->CollectBatches(camera, mBatches);

    mOrder.clear();
    for (std::size_t i = 0; i < mBatches.size(); ++i) {
        if (mBatches[i].material)
            mOrder.emplace_back(mBatches[i].material->renderQueue, i);
    }
    // The pairs sort by render queue and then by index, so batches in the same queue keep the
    // order in which they were collected.
    std::sort(mOrder.begin(), mOrder.end());

    const glm::mat4 worldToScreen = Projection(camera);
    const glm::mat4 screenToWorld = glm::inverse(worldToScreen);
    for (const auto& entry : mOrder)
        AddBatch(mBatches[entry.second], worldToScreen, screenToWorld);
}

void DisplayList::AddBatch(const DrawBatch& batch, const glm::mat4& worldToScreen, const glm::mat4& screenToWorld) {
    std::optional<DrawCommand> command = Resolve(batch, screenToWorld);
    if (!command)
        return;

    const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
    const glm::mat4 toScreen = worldToScreen * batch.toWorld;
    const Color tint = Premultiplied(batch.material->color);
    const bool premultiplied = command->effect == ShaderEffect::Premultiplied;
    // The shortest of the three decides, so no vertex is read past the end of a list.
    const std::size_t count = std::min({batch.positions.size(), batch.uvs.size(), batch.colors.size()});
    vertices.resize(firstVertex + count);
    // The vertices of a quad mostly share one colour, so each run of a colour is converted once.
    Color32 given = count > 0 ? batch.colors[0] : Color32{};
    Vector4 color = ScreenColor(given, premultiplied, tint);
    for (std::size_t i = 0; i < count; ++i) {
        if (batch.colors[i] != given)
            color = ScreenColor(given = batch.colors[i], premultiplied, tint);
        vertices[firstVertex + i] = {toScreen * Vector4(batch.positions[i], 1), batch.uvs[i], color};
    }

    command->firstIndex = indices.size();
    AddTriangles(batch, firstVertex);
    command->indexCount = indices.size() - command->firstIndex;
    // When no triangle is left, the batch's vertices are taken back too.
    if (command->indexCount > 0)
        commands.push_back(*command);
    else
        vertices.resize(firstVertex);
}

void DisplayList::AddTriangles(const DrawBatch& batch, std::uint32_t firstVertex) {
    // The span stays valid because only indices grow below.
    const std::span<const ScreenVertex> own = std::span(vertices).subspan(firstVertex);
    const Vector3 limit(width, height, 1);
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // The range check comes first, as it guards the three reads after it. Indices count from
        // the batch's own first vertex until they are stored.
        if (std::max({a, b, c}) < own.size() && MayBeVisible(own[a].position, own[b].position, own[c].position, limit))
            indices.insert(indices.end(), {firstVertex + a, firstVertex + b, firstVertex + c});
    };

    for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3)
        add(batch.indices[i], batch.indices[i + 1], batch.indices[i + 2]);
    // Without indices, each four vertices form a quad of two triangles, 0 1 2 and 2 3 0. Left-over
    // vertices are ignored: ten make two quads.
    if (batch.indices.empty()) {
        for (std::uint32_t i = 0; i + 3 < own.size(); i += 4) {
            add(i, i + 1, i + 2);
            add(i + 2, i + 3, i);
        }
    }
}

} // namespace peldram
