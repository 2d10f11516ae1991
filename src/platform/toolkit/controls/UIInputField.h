// One line of editable text, shown in a label. It takes typing while its object is selected, so it needs a collider
// there; Return submits, and Escape or a press elsewhere ends the editing. It ignores typing while disabled.
#pragma once

#include "platform/toolkit/EventDelegate.h"
#include "platform/toolkit/input/PointerReceiver.h"
#include "platform/toolkit/text/UILabel.h"

namespace peldram {

class UIInputField : public Component, public PointerReceiver {
public:
    PELDRAM_TYPE

    const std::string& Value() const { return mValue; }
    // Control characters and whatever is over the limit are dropped.
    void SetValue(std::string_view value);

    // The authored one, or else the first on the object or below it.
    Handle<UILabel> Label() const { return mLabel ? mLabel : gameObject().GetComponentInChildren<UILabel>(true); }
    bool IsEditing() const { return mEditing; }

    // Shown, faintly, while the value is empty and not being edited.
    std::string placeholder;
    // In characters; 0 is no limit.
    int characterLimit = 0;

    EventDelegateList onChange;
    EventDelegateList onSubmit;

protected:
    void OnEnabled() override { Show(); }
    void OnDisabled() override { EndEditing(); }

private:
    void OnFrame() override;
    void OnPress(bool pressed) override;
    void OnSelect(bool selected) override;
    void OnKey(Key key) override;
    void OnText(const std::string& typed) override;
    void OnSubmit() override;

    // Replaces the characters from `begin` up to `end`, and leaves the caret behind the new ones.
    void Replace(std::size_t begin, std::size_t end, std::string_view text);
    void MoveCaret(std::size_t index);
    void EndEditing();
    void Show();
    void ShowCaret(UILabel& label);

    Handle<UILabel> mLabel;
    std::string mValue;
    bool mEditing = false;
    std::size_t mCaretIndex = 0;
    Handle<UIWidget> mCaret;
    double mBlinkStart = 0;
};

} // namespace peldram
