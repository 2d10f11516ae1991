// The places that a scene marks out for dragging.
#pragma once

#include "platform/engine/scene/Transform.h"

namespace peldram {

// Whatever is being dragged is moved under this object, so that it draws above the rest and is not clipped.
class DragDropRoot final : public Component {
public:
    PELDRAM_TYPE

    // That of the root enabled last, while it stays enabled.
    static constinit inline Handle<Transform> root;

private:
    void OnEnabled() override { root = transform(); }
    void OnDisabled() override;
};

// Marks an object that holds dropped items.
class DragDropContainer final : public Component {
public:
    PELDRAM_TYPE

    // Its own transform, unless another was given.
    Handle<Transform> reparentTarget;

private:
    void OnStarted() override;
};

// Marks an object that items are dropped on. What a drop means is up to the scripts.
class DragDropSurface final : public Component {
public:
    PELDRAM_TYPE
};

} // namespace peldram
