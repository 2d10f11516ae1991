// What widgets and panels share: a depth, an alpha that is handed down, and a place among each other. They follow
// changes of the hierarchy by themselves; nobody has to tell them.
#pragma once

#include "platform/engine/scene/GameObject.h"

namespace peldram {

class UIPanel;

class UIElement : public Component {
public:
    PELDRAM_TYPE

    // Below this alpha an element is neither drawn nor hit.
    static constexpr float kLeastAlpha = 0.001f;

    // Higher is drawn later: among the panels for a panel, within its panel for a widget.
    int Depth() const { return mDepth; }
    void SetDepth(int depth);

    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    // Its own alpha times that of every enabled widget and panel above it.
    float FinalAlpha() const;

    // The nearest enabled panel: for a widget on its own object or above, for a panel above.
    Handle<UIPanel> Panel() const;

    // By depth; of two with the same depth the older is first.
    bool DrawsBefore(const UIElement& other) const {
        return mDepth != other.mDepth ? mDepth < other.mDepth : Id().generation < other.Id().generation;
    }

protected:
    void OnEnabled() override { ForgetAncestorsBelow(); }
    void OnDisabled() override { ForgetAncestorsBelow(); }
    void OnParentChanged() override { mKnowsAncestors = false; }
    virtual void OnDepthChanged() = 0;

private:
    friend class Compositor;

    void FindAncestors() const;
    void ForgetAncestorsBelow();

    int mDepth = 0;
    // Whether the compositor has it in a list.
    bool mListed = false;
    mutable bool mKnowsAncestors = false;
    mutable Handle<UIElement> mParent;
    mutable Handle<UIPanel> mPanel;
};

} // namespace peldram
