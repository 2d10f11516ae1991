// A value from 0 to 1, shown by how much of a widget is drawn; and the same with a pointer to set it.
#pragma once

#include "platform/toolkit/EventDelegate.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/toolkit/input/PointerReceiver.h"

namespace peldram {

class UIProgressBar : public Component {
public:
    PELDRAM_TYPE

    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const { return mValue; }
    void SetValue(float value);

    // Authored at its full size. A Filled image is cut off at the value; any other widget is squeezed.
    Handle<UIWidget> foreground;
    // Rides on the foreground's end.
    Handle<Transform> thumb;
    Direction direction = Direction::LeftToRight;

    EventDelegateList onChange;

protected:
    void OnEnabled() override { ShowValue(); }

    // The widget whose rectangle stands for the whole range: the foreground, or else its object's own.
    Handle<UIWidget> Track() const { return foreground ? foreground : gameObject().GetComponent<UIWidget>(); }
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool IsReversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

private:
    void ShowValue();
    void ShowForeground();

    float mValue = 1;
};

// It needs a collider on its object, wide enough for the thumb.
class UISlider : public UIProgressBar, public PointerReceiver {
public:
    PELDRAM_TYPE

private:
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 /*delta*/) override { FollowPointer(); }

    void FollowPointer();
};

} // namespace peldram
