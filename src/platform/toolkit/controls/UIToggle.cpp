/*
 * Keeps a checked state, shows it through the check mark's alpha and enforces the group rule
 * whenever a toggle is checked or enabled. Unchecking goes through the other toggles' SetValue, so
 * their onChange callbacks run too.
 */
#include "platform/toolkit/controls/UIToggle.h"

#include "platform/engine/objects/Fields.h"
#include "platform/engine/objects/ObjectTable.h"

namespace peldram {

const Type& UIToggle::StaticType() {
    static const Type type = Describe<UIToggle, Component>("UIToggle")
                                 .With("value", &UIToggle::mValue)
                                 .With("checkMark", &UIToggle::checkMark)
                                 .With("group", &UIToggle::group)
                                 .Build();
    return type;
}

void UIToggle::SetValue(bool value) {
    if (std::exchange(mValue, value) == value)
        return;
    ShowValue();
    UncheckOthers();
    onChange.Invoke();
}

void UIToggle::OnClick() {
    // In a group this always asks for true, and SetValue ignores that if the toggle is already
    // checked.
    if (IsEnabled())
        SetValue(!mValue || group != 0);
}

void UIToggle::ShowValue() {
    if (checkMark)
        checkMark->SetAlpha(mValue ? 1 : 0);
}

void UIToggle::UncheckOthers() {
    if (!mValue || group == 0 || !gameObject().IsActiveInHierarchy())
        return;
    for (const Handle<UIToggle>& other : ObjectTable::Current().FindAll<UIToggle>()) {
        // Each SetValue runs callbacks, which may uncheck this toggle or destroy another, so both
        // are tested again at every step.
        if (mValue && other && other.Get() != this && other->group == group &&
            other->gameObject().IsActiveInHierarchy())
            other->SetValue(false);
    }
}

} // namespace peldram
