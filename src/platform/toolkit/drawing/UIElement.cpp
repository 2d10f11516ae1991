/*
 * Finds the widget or panel above an element and caches it, so that alpha and panel lookups need
 * not search the hierarchy each time. The cache is filled on first use and dropped when an element
 * is enabled, disabled or given a new parent.
 */
#include "platform/toolkit/drawing/UIElement.h"

#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/drawing/UIPanel.h"
#include "platform/toolkit/drawing/UIWidget.h"

namespace peldram {
namespace {

// A disabled component, or one about to be destroyed, counts as absent.
template <class T>
Handle<T> EnabledOn(const GameObject& object) {
    const Handle<T> found = object.GetComponent<T>();
    return found && found->IsEnabled() && !found->IsBeingDestroyed() ? found : Handle<T>();
}

} // namespace

const Type& UIElement::StaticType() {
    static const Type type = Describe<UIElement, Component>("UIElement").With("depth", &UIElement::mDepth).Build();
    return type;
}

void UIElement::SetDepth(int depth) {
    if (std::exchange(mDepth, depth) != depth)
        OnDepthChanged();
}

// Alphas of 0.5 on the widget and 0.5 on its panel give 0.25. Each step up uses that element's own
// cached parent, looked up first if it isn't known.
float UIElement::FinalAlpha() const {
    float alpha = 1;
    for (const UIElement* element = this; element; element = element->mParent.Get()) {
        if (!element->mKnowsAncestors)
            element->FindAncestors();
        alpha *= Clamp01(element->Alpha());
    }
    return alpha;
}

Handle<UIPanel> UIElement::Panel() const {
    if (!mKnowsAncestors)
        FindAncestors();
    return mPanel;
}

// On an object that has both, the widget counts as inside the panel.
void UIElement::FindAncestors() const {
    // A panel starts with nothing, or it would find itself. The climb ends at the first panel; the
    // nearest widget passed on the way becomes the parent, and failing that the panel does.
    mParent = mPanel = dynamic_cast<const UIPanel*>(this) ? Handle<UIPanel>() : EnabledOn<UIPanel>(gameObject());
    for (Handle<Transform> above = transform().Parent(); above && !mPanel; above = above->Parent()) {
        if (!mParent)
            mParent = EnabledOn<UIWidget>(above->gameObject());
        mPanel = EnabledOn<UIPanel>(above->gameObject());
    }
    if (!mParent)
        mParent = mPanel;
    // An element that is not running hears of no changes.
    mKnowsAncestors = IsActiveAndEnabled();
}

void UIElement::ForgetAncestorsBelow() {
    mKnowsAncestors = false;
    // Elements that aren't running don't keep their ancestors, so an inactive tree has nothing to
    // forget.
    if (!gameObject().IsActiveInHierarchy())
        return;
    gameObject().VisitTree(false, [](const GameObject& object) {
        for (Component* component : object.Components()) {
            if (auto* element = dynamic_cast<UIElement*>(component))
                element->mKnowsAncestors = false;
        }
    });
}

} // namespace peldram
