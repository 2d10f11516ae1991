// An orthographic camera that looks along its object's z axis and covers the whole screen. Screen points are pixels
// from the bottom left; their z is the distance in front of the camera, in world units. The object's scale is ignored.
#pragma once

#include "platform/engine/graphics/Image.h"
#include "platform/engine/graphics/Ray.h"
#include "platform/engine/scene/Component.h"

#include <glm/mat4x4.hpp>

namespace peldram {

class Camera final : public Component {
public:
    PELDRAM_TYPE

    // The enabled cameras, lowest depth first: the order in which they draw. Not to be kept across a call into the
    // game.
    static std::span<const Handle<Camera>> All();
    // The first of those that sees the layer, or null.
    static Handle<Camera> FindForLayer(int layer);

    bool Sees(int layer) const { return (static_cast<unsigned>(cullingMask) >> (layer & 31) & 1) != 0; }

    int PixelWidth() const;
    int PixelHeight() const;
    Rect PixelRect() const;

    glm::mat4 WorldToScreenMatrix() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Starts on the near plane; what lies more than `farClipPlane - nearClipPlane` along it is out of sight.
    Ray ScreenPointToRay(Vector2 screen) const;

    // What this camera alone sees now, drawn off screen at its pixel size. Transparent where nothing is drawn, unless
    // the camera clears.
    Image RenderToImage() const { return RenderToImage(0, 0, PixelWidth(), PixelHeight()); }
    // The same for a part of the screen, at the cost of only that part.
    Image RenderToImage(int x, int y, int width, int height) const;

    // Half the height of the view, in world units.
    float orthographicSize = 1;
    float nearClipPlane = -10;
    float farClipPlane = 10;
    // One bit per layer.
    int cullingMask = -1;
    float depth = 0;
    // Whether the camera starts by filling the screen with the background colour.
    bool clearBackground = false;
    Color backgroundColor = Color::Black();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace peldram
