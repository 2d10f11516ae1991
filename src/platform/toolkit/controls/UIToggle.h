// A check box, or in a group a radio button. It needs a collider on its object, and ignores clicks while disabled.
#pragma once

#include "platform/toolkit/EventDelegate.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/toolkit/input/PointerReceiver.h"

namespace peldram {

class UIToggle : public Component, public PointerReceiver {
public:
    PELDRAM_TYPE

    bool Value() const { return mValue; }
    // Checking it unchecks the rest of its group first.
    void SetValue(bool value);

    // Shown, with whatever is below it, only while the toggle is checked.
    Handle<UIWidget> checkMark;
    // Of the active toggles with the same group other than 0, one at most is checked; a click never unchecks it.
    int group = 0;

    EventDelegateList onChange;

protected:
    void OnCreated() override { ShowValue(); }
    void OnEnabled() override { UncheckOthers(); }

private:
    void OnClick() override;

    void ShowValue();
    void UncheckOthers();

    bool mValue = false;
};

} // namespace peldram
