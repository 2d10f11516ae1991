// How anything gets on screen: a Drawable hands batches of triangles to each camera that asks.
//
// Cameras ask only when a picture is made: every frame in a window, hardly ever in a headless run. Whatever the game
// can observe (rebuilding geometry, render callbacks) therefore belongs in the frame's update, not in CollectBatches.
#pragma once

#include "core/Math.h"

#include <glm/mat4x4.hpp>

#include <span>
#include <vector>

namespace peldram {

class Camera;
class Material;
class Texture;

// A rectangle outside which nothing is drawn. Alpha fades to 0 over `softness` units inside its edges.
struct ClipRegion {
    // From world space to the space of the three below.
    glm::mat4 fromWorld{1};
    Vector2 center{};
    Vector2 halfSize{};
    Vector2 softness{};
};

// Borrows everything it names until the camera has drawn.
struct DrawBatch {
    // One of each per vertex.
    std::span<const Vector3> positions;
    std::span<const Vector2> uvs;
    std::span<const Color32> colors;
    // Three per triangle, of either winding. Without any, every four vertices are the corners of a quad, in order.
    std::span<const std::uint32_t> indices;
    glm::mat4 toWorld{1};

    // Its render queue orders the batches; equal queues keep the order in which they were collected. Without a main
    // texture the triangles are plain colour.
    const Material* material = nullptr;
    // Innermost first. Only a clipped shader applies them.
    std::span<const ClipRegion> clips;
    const Texture* clipMask = nullptr;
};

// Known to the cameras for as long as it exists.
class Drawable {
public:
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    // Appends the batches that are active and on a layer that the camera sees (`camera.Sees(layer)`).
    virtual void CollectBatches(const Camera& camera, std::vector<DrawBatch>& batches) = 0;

protected:
    Drawable();
    ~Drawable();
};

} // namespace peldram
