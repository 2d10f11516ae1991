/*
 * Registers the three marker types and looks after the two transforms they offer: the shared root,
 * which is withdrawn when its object is disabled, and each container's target, which gets its
 * default at the start.
 */
#include "ui/input/DragDropRoot.h"

#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& DragDropRoot::StaticType() {
    static const Type type = Describe<DragDropRoot, Component>("DragDropRoot").Build();
    return type;
}

const Type& DragDropContainer::StaticType() {
    static const Type type = Describe<DragDropContainer, Component>("DragDropContainer")
                                 .With("reparentTarget", &DragDropContainer::reparentTarget)
                                 .Build();
    return type;
}

const Type& DragDropSurface::StaticType() {
    static const Type type = Describe<DragDropSurface, Component>("DragDropSurface").Build();
    return type;
}

void DragDropRoot::OnDisabled() {
    // If B was enabled after A, disabling A must leave B in place. Disabling B leaves null, not A.
    if (root.Get() == &transform())
        root = nullptr;
}

void DragDropContainer::OnStarted() {
    if (!reparentTarget)
        reparentTarget = transform();
}

} // namespace peldram
