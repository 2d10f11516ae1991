/*
 * Edits mValue as a row of code points and mirrors it in the label. Typing, deleting and SetValue
 * all pass through Replace, which filters the text, moves the caret, redraws by way of Show and
 * raises onChange. mCaretIndex counts code points, not bytes, so it must not be used on the UTF-8
 * mValue itself. Selection and presses switch mEditing, without which keys and typed text are
 * ignored.
 */
#include "platform/toolkit/controls/UIInputField.h"

#include "core/Numbers.h"
#include "core/UTF8.h"
#include "platform/engine/Time.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/images/UIColorBox.h"
#include "platform/toolkit/input/UICamera.h"

namespace peldram {
namespace {

constexpr Color kPlaceholderTint{1, 1, 1, 0.45f};
constexpr int kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;

} // namespace

const Type& UIInputField::StaticType() {
    static const Type type = Describe<UIInputField, Component>("UIInputField")
                                 .With("label", &UIInputField::mLabel)
                                 .With("value", &UIInputField::mValue)
                                 .With("placeholder", &UIInputField::placeholder)
                                 .With("characterLimit", &UIInputField::characterLimit)
                                 .Build();
    return type;
}

void UIInputField::SetValue(std::string_view value) {
    Replace(0, std::u32string::npos, value);
}

void UIInputField::Replace(std::size_t begin, std::size_t end, std::string_view text) {
    std::u32string characters = ToUtf32(mValue);
    // SetValue passes npos as the end, which erases everything from the start on.
    characters.erase(begin, end - begin);
    mCaretIndex = begin;
    for (const char32_t character : CodePoints(text)) {
        // The limit is tested for each character after the erasing, so text that fits in part is
        // cut. With a limit of 5, "abcd" and the caret at its end, typing "xyz" gives "abcdx".
        if (character >= ' ' && character != 0x7F && (characterLimit <= 0 || std::ssize(characters) < characterLimit))
            characters.insert(mCaretIndex++, 1, character);
    }

    const std::string before = std::exchange(mValue, ToUtf8(characters));
    Show();
    // Raised last, when value, caret and label already agree, so a callback may read the field or
    // set it again.
    if (mValue != before)
        onChange.Invoke();
}

// It may have been selected already, while it was disabled.
void UIInputField::OnPress(bool pressed) {
    if (pressed && !mEditing)
        OnSelect(true);
}

void UIInputField::OnSelect(bool selected) {
    mEditing = selected && IsEnabled();
    mCaretIndex = ToUtf32(mValue).size();
    Show();
}

void UIInputField::EndEditing() {
    // The flag is cleared before the selection is, so a nested call returns here at once.
    if (!std::exchange(mEditing, false))
        return;
    Show();
    if (UICamera::SelectedObject().Get() == &gameObject())
        UICamera::SetSelectedObject({});
}

void UIInputField::OnKey(Key key) {
    if (!mEditing)
        return;
    const std::size_t length = ToUtf32(mValue).size();
    // Both neighbours stop at the ends of the text. With the caret at 0, `before` is 0 as well,
    // and Backspace replaces an empty range with nothing.
    const std::size_t before = mCaretIndex - (mCaretIndex > 0);
    const std::size_t after = mCaretIndex + (mCaretIndex < length);
    switch (key) {
    case Key::Backspace:
        return Replace(before, mCaretIndex, {});
    case Key::Delete:
        return Replace(mCaretIndex, after, {});
    case Key::Escape:
        return EndEditing();
    case Key::Left:
        return MoveCaret(before);
    case Key::Right:
        return MoveCaret(after);
    case Key::LineStart:
        return MoveCaret(0);
    case Key::LineEnd:
        return MoveCaret(length);
    default:
        return;
    }
}

void UIInputField::MoveCaret(std::size_t index) {
    mCaretIndex = index;
    Show();
}

void UIInputField::OnText(const std::string& typed) {
    if (mEditing)
        Replace(mCaretIndex, mCaretIndex, typed);
}

void UIInputField::OnSubmit() {
    if (!mEditing)
        return;
    // Editing ends first, so that callbacks of onSubmit find the field idle and can select it
    // anew.
    EndEditing();
    onSubmit.Invoke();
}

void UIInputField::Show() {
    if (mCaret)
        mCaret->SetEnabled(mEditing);
    const Handle<UILabel> label = Label();
    if (!label)
        return;
    const bool showsPlaceholder = mValue.empty() && !mEditing;
    label->SetText(showsPlaceholder ? placeholder : mValue);
    label->SetTint(showsPlaceholder ? kPlaceholderTint : Color::White());
    if (mEditing)
        ShowCaret(*label);
}

void UIInputField::ShowCaret(UILabel& label) {
    if (!mCaret)
        mCaret = GameObject::Create("Caret", label.transform())->AddComponent<UIColorBox>();
    const Vector4 area = label.CaretArea(mCaretIndex);
    // The area holds left, bottom, right and top. From a bottom of -10 to a top of 10, the caret
    // sits at y 0 and is 20 high.
    mCaret->transform().SetLocalPosition({area.x, (area.y + area.w) / 2, 0});
    mCaret->SetDimensions(kCaretWidth, RoundToInt(area.w - area.y));
    mCaret->SetColor(label.GetColor());
    mCaret->SetDepth(label.Depth());
    // Each edit or move starts the blink over, so the caret is visible right after it: the first
    // half second of every second shows it.
    mBlinkStart = Time::Unscaled();
}

void UIInputField::OnFrame() {
    if (mEditing && mCaret)
        mCaret->SetAlpha(std::fmod(Time::Unscaled() - mBlinkStart, kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0);
}

} // namespace peldram
