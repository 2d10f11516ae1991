/*
 * Runs the per-frame work for all listed panels and widgets. Update measures the panels, walks the
 * widgets twice and then has UpdatePanels sort the panels, rebuild those that need it and number
 * their draw calls. CallRenderCallbacks and CollectBatches work on the result. The lists hold
 * handles that can become null between updates, and mListed on each element tells whether it is in
 * its list.
 */
#include "platform/toolkit/drawing/Compositor.h"

#include "core/Log.h"
#include "core/ScopeExit.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/toolkit/UITools.h"

#include <algorithm>

namespace peldram {
namespace {

bool IsInView(const UIWidget& widget) {
    const Handle<UIPanel> panel = widget.Panel();
    const Handle<Camera> camera = panel ? Camera::FindForLayer(panel->gameObject().Layer()) : Handle<Camera>();
    if (!camera)
        return false;
    const Bounds world = UITools::AbsoluteWidgetBounds(widget.transform());
    const Vector3 min = camera->WorldToScreenPoint(world.min);
    const Vector3 max = camera->WorldToScreenPoint(world.max);
    const Rect screen = camera->PixelRect();
    // The widget counts as in view if its box overlaps the screen and the depth range; touching an
    // edge is enough.
    return max.x >= 0 && max.y >= 0 && max.z >= camera->nearClipPlane && min.x <= screen.width &&
           min.y <= screen.height && min.z <= camera->farClipPlane;
}

} // namespace

void Compositor::Add(UIPanel& panel) {
    // The flag keeps an element from being listed twice when it is enabled again before the next
    // DropDisabled. The sort is requested either way.
    if (!std::exchange(panel.mListed, true))
        mPanels.emplace_back(panel);
    RequestSort();
}

void Compositor::Add(UIWidget& widget) {
    if (!std::exchange(widget.mListed, true))
        mWidgets.emplace_back(widget);
}

// Clears mListed on the elements it drops, so that Add takes them again later.
template <class T>
void Compositor::DropDisabled(std::vector<Handle<T>>& elements) {
    std::erase_if(elements, [](const Handle<T>& handle) {
        T* element = handle.Get();
        if (element)
            element->mListed = element->IsActiveAndEnabled();
        return !element || !element->mListed;
    });
}

// Widgets load assets and run callbacks here, which may enable and destroy others.
template <class Visitor>
void Compositor::ForEachWidget(Visitor visit) {
    // Makes a nested Update return at once, as its DropDisabled would erase from the list being
    // walked. ScopeExit resets the flag even when something is thrown.
    mWalking = true;
    const ScopeExit done([this] { mWalking = false; });
    // Goes by index, because a visit may append widgets and move the vector's storage. Widgets
    // added this way are visited in the same walk.
    for (std::size_t i = 0; i < mWidgets.size(); ++i) {
        UIWidget* widget = mWidgets[i].Get();
        try {
            if (widget && widget->IsActiveAndEnabled())
                visit(*widget);
        } catch (const std::exception& e) {
            EngineLog::Exception(e, widget->GetType().Name());
        }
    }
}

void Compositor::Update() {
    if (mWalking)
        return;
    DropDisabled(mWidgets);
    for (const Handle<UIPanel>& panel : mPanels) {
        if (panel)
            panel->MeasurePixels();
    }
    // Two walks, because one widget's update may change another.
    ForEachWidget([](UIWidget& widget) { widget.OnUpdate(); });
    ForEachWidget([](UIWidget& widget) { widget.Refresh(); });
    UpdatePanels();
}

void Compositor::UpdatePanels() {
    // Comes after the widget walks, which may have disabled or destroyed panels. It also removes
    // null handles, which the comparison below would dereference.
    DropDisabled(mPanels);
    if (std::exchange(mNeedsSort, false))
        std::ranges::sort(mPanels, [](Handle<UIPanel> a, Handle<UIPanel> b) { return a->DrawsBefore(*b); });

    // One pass over the widgets hands them to all panels due for a rebuild, and is skipped when
    // there are none.
    if (std::ranges::any_of(mPanels, [](Handle<UIPanel> panel) { return panel->mNeedsRebuild; })) {
        for (const Handle<UIWidget>& widget : mWidgets) {
            UIPanel* panel = widget ? widget->mDrawnIn.Get() : nullptr;
            if (panel && panel->mNeedsRebuild && panel->IsActiveAndEnabled())
                panel->mGathered.push_back(widget.Get());
        }
    }

    int renderQueue = Material::kTransparentQueue;
    for (const Handle<UIPanel>& panel : mPanels) {
        if (panel->mNeedsRebuild)
            panel->Rebuild();
        // Each panel starts at the queue number the one before it returned, so the sorted order
        // carries over to the draw calls.
        renderQueue = panel->UpdateDrawCalls(renderQueue);
    }
}

void Compositor::CallRenderCallbacks() {
    ForEachWidget([](UIWidget& widget) {
        widget.onRender.ForEach([&](const std::function<void(Material&)>& callback) {
            // Tested again before each callback, since an earlier one may have changed the widget;
            // the draw call comes first because the view test has to measure bounds.
            if (widget.mDrawCall && IsInView(widget))
                callback(*widget.mDrawCall->GetMaterial());
        });
    });
}

void Compositor::CollectBatches(const Camera& camera, std::vector<DrawBatch>& batches) {
    for (const Handle<UIPanel>& panel : mPanels) {
        if (panel && camera.Sees(panel->gameObject().Layer()))
            panel->AppendBatches(batches);
    }
}

} // namespace peldram
