/*
 * Keeps the list of enabled colliders that HitTester searches, and intersects rays with boxes. A
 * box without a size of its own reads its size and centre from the object's widget at each query,
 * so it follows the widget without being told of changes.
 */
#include "platform/toolkit/input/Collider.h"

#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/UITools.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/toolkit/input/HitTester.h"

namespace peldram {

const Type& Collider::StaticType() {
    static const Type type = Describe<Collider, Component>("CorvaneEngine.Collider").Build();
    return type;
}

void Collider::OnEnabled() {
    HitTester::Current().colliders.emplace_back(this);
}

void Collider::OnDisabled() {
    std::erase(HitTester::Current().colliders, Handle<Collider>(this));
}

const Type& BoxCollider::StaticType() {
    static const Type type = Describe<BoxCollider, Collider>("CorvaneEngine.BoxCollider")
                                 .With("size", &BoxCollider::mSize)
                                 .With("center", &BoxCollider::mCenter)
                                 .Build();
    return type;
}

Vector3 BoxCollider::Size() const {
    if (mSize)
        return *mSize;
    const Handle<UIWidget> widget = gameObject().GetComponent<UIWidget>();
    return widget ? Vector3(widget->Dimensions(), 0) : Vector3(1);
}

Vector3 BoxCollider::Center() const {
    // Once a size is set the widget is not asked, and mCenter counts in full.
    const Handle<UIWidget> widget = mSize ? Handle<UIWidget>() : gameObject().GetComponent<UIWidget>();
    // The middle of the widget as seen from its pivot: a 100 by 40 widget with a pivot offset of
    // (0, 0) has it at (50, 20).
    return widget ? Vector3((0.5f - widget->PivotOffset()) * Vector2(widget->Dimensions()), mCenter.z) : mCenter;
}

void BoxCollider::StopFollowingWidget() {
    // The centre must come first: Center() stops reading the widget as soon as mSize is set.
    mCenter = Center();
    mSize = Size();
}

std::optional<float> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    const std::optional<Matrix4> toLocal = UITools::WorldToLocal(transform());
    if (!toLocal)
        return std::nullopt;
    const Vector3 origin = Vector3(*toLocal * Vector4(ray.origin, 1)) - Center();
    // The direction is not normalised, so distances in local space remain distances along the
    // world ray, whatever the object's scale.
    const Vector3 direction(*toLocal * Vector4(ray.direction, 0));
    const Vector3 half = glm::abs(Size()) * 0.5f;

    // The stretch of the ray that lies between each pair of faces.
    float enter = 0;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces meets neither, and dividing by 0 must be avoided; it
        // passes if it starts between them.
        if (direction[axis] == 0) {
            if (!(std::abs(origin[axis]) <= half[axis]))
                return std::nullopt;
            continue;
        }
        const float first = (-half[axis] - origin[axis]) / direction[axis];
        const float second = (half[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    // A flat box has equal enter and leave on its thin axis, hence <=. A ray that starts inside
    // gives 0, and a box behind the origin makes leave negative.
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace peldram
