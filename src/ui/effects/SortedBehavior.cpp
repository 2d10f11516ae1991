/*
 * Keeps the render queue of a set of materials in step with a UI widget, so that models and
 * particles can be drawn in front of or behind it. The materials are gathered once at the start;
 * after that Sort runs each frame, in one of the two frame hooks. It takes the queue from
 * `fixedRQ` or from the widget's draw call plus `adjust`, and touches the materials when the value
 * has changed.
 */
#include "ui/effects/SortedBehavior.h"

#include "core/Numbers.h"
#include "platform/engine/models/Renderer.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/drawing/UIDrawCall.h"
#include "platform/toolkit/drawing/UIWidget.h"

namespace peldram {

const Type& SortedBehavior::StaticType() {
    static const Type type = Describe<SortedBehavior, Component>("SortedBehavior")
                                 .With("widgetInFrontOrder", &SortedBehavior::widgetInFrontOrder)
                                 .With("adjust", &SortedBehavior::adjust)
                                 .With("adjustWhenLateUpdate", &SortedBehavior::adjustWhenLateUpdate)
                                 .With("fixedRQ", &SortedBehavior::fixedRQ)
                                 .With("particleLayer", &SortedBehavior::particleLayer)
                                 .With("includedChildren", &SortedBehavior::includedChildren)
                                 .With("includeInactive", &SortedBehavior::includeInactive)
                                 .Build();
    return type;
}

// Reaches inactive objects as well. A widget set before the start is kept, because OnStarted
// searches for one just when there is none.
void SortedBehavior::SetWidget(const GameObject& object, Handle<UIWidget> widget) {
    for (const Handle<SortedBehavior>& sorted : object.GetComponentsInChildren<SortedBehavior>(true))
        sorted->widgetInFrontOrder = widget;
}

void SortedBehavior::OnStarted() {
    if (!widgetInFrontOrder)
        widgetInFrontOrder = FindWidget();
    if (const Handle<Renderer> own = gameObject().GetComponent<Renderer>())
        mRenderMaterials.assign(own->sharedMaterials.begin(), own->sharedMaterials.end());
    // Collected this once: renderers added later, or later changes to `particleLayer` and
    // `includedChildren`, do not alter the list.
    for (const Handle<Renderer>& child : CollectChildRenderers()) {
        const std::vector<Strong<Material>>& materials = child->Materials();
        mRenderMaterials.insert(mRenderMaterials.end(), materials.begin(), materials.end());
    }
}

void SortedBehavior::OnFrame() {
    if (!adjustWhenLateUpdate)
        Sort();
}

void SortedBehavior::OnAfterFrame() {
    if (adjustWhenLateUpdate)
        Sort();
}

// `particleLayer` selects the renderers: 1 takes the whole tree, 2 the tree of the first child, -1
// those without child objects, and any other value none. For a chain A, B, C with a renderer on
// each, 1 gives all three and -1 gives C. The -1 case includes inactive objects whatever
// `includeInactive` says.
std::vector<Handle<Renderer>> SortedBehavior::CollectChildRenderers() const {
    if (!includedChildren)
        return {};
    if (particleLayer == 1)
        return gameObject().GetComponentsInChildren<Renderer>(includeInactive);
    if (particleLayer == 2 && transform().ChildCount() > 0)
        return transform().GetChild(0).gameObject().GetComponentsInChildren<Renderer>(includeInactive);
    if (particleLayer != -1)
        return {};
    std::vector<Handle<Renderer>> leaves = gameObject().GetComponentsInChildren<Renderer>(true);
    std::erase_if(leaves, [](const Handle<Renderer>& renderer) { return renderer->transform().ChildCount() > 0; });
    return leaves;
}

Handle<UIWidget> SortedBehavior::FindWidget() const {
    // The kind counts before the distance: a UISprite on a grandparent is preferred to a UITexture
    // on the object itself.
    for (const std::string_view kind : {"UISprite", "UITexture", "VexaLazyTexture"}) {
        for (Handle<Transform> at = transform(); at; at = at->Parent()) {
            if (const Handle<UIWidget> widget = at->gameObject().GetComponent(kind).As<UIWidget>())
                return widget;
        }
    }
    return {};
}

void SortedBehavior::Sort() {
    const UIDrawCall* drawCall = widgetInFrontOrder ? widgetInFrontOrder->DrawCall() : nullptr;
    // Without a fixed queue, sorting waits until the widget has a draw call.
    if (fixedRQ == 0 && !drawCall)
        return;
    // A nonzero `fixedRQ` wins and ignores `adjust`. Otherwise a draw call at 3000 with `adjust` 1
    // gives 3001.
    const int queue = fixedRQ != 0 ? fixedRQ : WrappingAdd(drawCall->RenderQueue(), adjust);
    // Stores the new queue and stops if it equals the last one, so a queue that other code sets on
    // a material stays until the computed value changes.
    if (std::exchange(m_rq, queue) == queue)
        return;
    for (const Handle<Material>& material : mRenderMaterials) {
        if (material)
            material->renderQueue = queue;
    }
}

} // namespace peldram
