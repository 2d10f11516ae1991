// What makes an object a target for pointers. Switch a collider off and pointers pass through.
#pragma once

#include "platform/engine/graphics/Ray.h"
#include "platform/engine/scene/GameObject.h"

namespace peldram {

class Collider : public Component {
public:
    PELDRAM_TYPE

    // How far along the ray it is first met, up to `maxDistance`.
    virtual std::optional<float> Raycast(const Ray& ray, float maxDistance) const = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

// A box in its object's space; a flat one is fine. Until it is given a size it covers its object's widget.
class BoxCollider : public Collider {
public:
    PELDRAM_TYPE

    Vector3 Size() const;
    void SetSize(Vector3 size) { mSize = size; }
    Vector3 Center() const;
    // While it covers the widget, only z counts.
    void SetCenter(Vector3 center) { mCenter = center; }
    // Keeps the size and centre that it has now.
    void StopFollowingWidget();

    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;

private:
    std::optional<Vector3> mSize;
    Vector3 mCenter{};
};

} // namespace peldram
