/*
 * Converts between world and screen points for an orthographic camera and draws its view into an
 * image. The conversions share ScreenCentre() and PixelsPerUnit(), so a change there keeps both
 * directions in step. Enabling and disabling a camera adds it to and removes it from the list in
 * Graphics, from which All() gets its sorted view.
 */
#include "platform/engine/graphics/Camera.h"

#include "platform/engine/Screen.h"
#include "platform/engine/graphics/DisplayList.h"
#include "platform/engine/graphics/Graphics.h"
#include "platform/engine/graphics/Rasterizer.h"
#include "platform/engine/objects/Fields.h"
#include "platform/engine/scene/Transform.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace peldram {
namespace {

Vector3 ScreenCentre() {
    return Vector3(Screen::Width(), Screen::Height(), 0) * 0.5f;
}

// From the camera's own space to pixels; depth stays in world units.
Vector3 PixelsPerUnit(const Camera& camera) {
    // Half the screen's height shows orthographicSize units: at 1080 pixels and a size of 5, a
    // unit is 540 / 5 = 108 pixels. Width uses the same scale, so a wider screen shows more of the
    // world.
    const float scale = ScreenCentre().y / camera.orthographicSize;
    return {scale, scale, 1};
}

} // namespace

const Type& Camera::StaticType() {
    static const Type type = Describe<Camera, Component>("CorvaneEngine.Camera")
                                 .With("orthographicSize", &Camera::orthographicSize)
                                 .With("nearClipPlane", &Camera::nearClipPlane)
                                 .With("farClipPlane", &Camera::farClipPlane)
                                 .With("cullingMask", &Camera::cullingMask)
                                 .With("depth", &Camera::depth)
                                 .With("clearBackground", &Camera::clearBackground)
                                 .With("backgroundColor", &Camera::backgroundColor)
                                 .Build();
    return type;
}

std::span<const Handle<Camera>> Camera::All() {
    return Graphics::Current().SortedCameras();
}

Handle<Camera> Camera::FindForLayer(int layer) {
    for (const Handle<Camera>& camera : All()) {
        if (camera->Sees(layer))
            return camera;
    }
    return {};
}

int Camera::PixelWidth() const {
    return Screen::Width();
}

int Camera::PixelHeight() const {
    return Screen::Height();
}

Rect Camera::PixelRect() const {
    return {0, 0, static_cast<float>(PixelWidth()), static_cast<float>(PixelHeight())};
}

glm::mat4 Camera::WorldToScreenMatrix() const {
    const glm::mat4 toScreen = glm::scale(glm::translate(glm::mat4(1), ScreenCentre()), PixelsPerUnit(*this));
    // Applied from right to left: move the camera to the origin, undo its rotation, scale to
    // pixels, then shift to the screen's centre. The conjugate is the inverse because the rotation
    // is a unit quaternion.
    return glm::translate(toScreen * glm::mat4_cast(glm::conjugate(transform().Rotation())), -transform().Position());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToScreenMatrix() * Vector4(world, 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // Undoes the steps of WorldToScreenMatrix() in reverse. With 108 pixels per unit, a y of 1080
    // lies (1080 - 540) / 108 = 5 units above the centre.
    return transform().Position() + transform().Rotation() * ((screen - ScreenCentre()) / PixelsPerUnit(*this));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return {ScreenToWorldPoint({screen, nearClipPlane}), transform().Rotation() * Vector3(0, 0, 1)};
}

Image Camera::RenderToImage(int x, int y, int width, int height) const {
    DisplayList list;
    // The view is laid out at full screen size and cropped afterwards, because the camera's
    // projection knows nothing of the part wanted.
    list.Reset(PixelWidth(), PixelHeight(), Color::Clear());
    list.AddView(*this, Graphics::Current().mDrawables);
    list.Crop(x, y, width, height);
    return Rasterize(list);
}

void Camera::OnEnabled() {
    Graphics::Current().mCameras.emplace_back(this);
}

void Camera::OnDisabled() {
    std::erase(Graphics::Current().mCameras, Handle<Camera>(this));
}

} // namespace peldram
