// Operations on whole trees of UI objects.
#pragma once

#include "platform/engine/scene/GameObject.h"
#include "platform/toolkit/Bounds.h"

#include <optional>

namespace peldram::UITools {

// An instance of the template at the parent's origin, unturned, unscaled and on the parent's layer. Without a parent
// it is left as it was made; without a template the result is null.
Handle<GameObject> AddChild(Handle<GameObject> parent, Handle<GameObject> objectTemplate);

// For the object and everything below it.
void SetLayer(GameObject& object, int layer);

// The box around the enabled widgets of `content` and of its active descendants; a clipping panel further down counts
// as its clip region. Without any widgets it is the empty box at the origin.
Bounds RelativeWidgetBounds(const Transform& relativeTo, const Transform& content);
inline Bounds RelativeWidgetBounds(const Transform& content) {
    return RelativeWidgetBounds(content, content);
}
// The same in world space. Without any widgets it is the empty box at the object's position.
Bounds AbsoluteWidgetBounds(const Transform& content);

// Nothing when the object has no area. A scale of 0 in z is overlooked, since it does not show.
std::optional<Matrix4> WorldToLocal(const Transform& transform);

} // namespace peldram::UITools
