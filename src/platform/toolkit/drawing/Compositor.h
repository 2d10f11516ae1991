// Keeps the enabled panels and widgets, turns what has changed about them into draw calls, and hands those to the
// cameras. A frame in which nothing has changed only looks.
#pragma once

#include "core/Service.h"
#include "platform/toolkit/drawing/ClipShaders.h"
#include "platform/toolkit/drawing/UIPanel.h"
#include "platform/toolkit/drawing/UIWidget.h"

namespace peldram {

class Compositor final : public Service<Compositor>, private Drawable {
public:
    // Both stay until the first update after they have been disabled.
    void Add(UIPanel& panel);
    void Add(UIWidget& widget);
    void RequestSort() { mNeedsSort = true; }

    // In drawing order. Some may be gone.
    std::span<const Handle<UIPanel>> Panels() const { return mPanels; }

    void Update();
    void CallRenderCallbacks();

    ClipShaders shaders;
    std::int32_t drawIndex = 0;

private:
    void CollectBatches(const Camera& camera, std::vector<DrawBatch>& batches) override;

    template <class T>
    static void DropDisabled(std::vector<Handle<T>>& elements);
    template <class Visitor>
    void ForEachWidget(Visitor visit);
    void UpdatePanels();

    std::vector<Handle<UIPanel>> mPanels;
    std::vector<Handle<UIWidget>> mWidgets;
    bool mNeedsSort = false;
    bool mWalking = false;
};

} // namespace peldram
