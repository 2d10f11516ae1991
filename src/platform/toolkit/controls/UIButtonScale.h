// Swells its object under the mouse and shrinks it while it is pressed. It needs a collider on its object.
#pragma once

#include "platform/toolkit/input/PointerReceiver.h"

namespace peldram {

class UIButtonScale : public Component, public PointerReceiver {
public:
    PELDRAM_TYPE

    // What it returns to: the scale that it started with, unless set.
    std::optional<Vector3> restScale;
    // Factors on the rest scale.
    float hover = 1.04f;
    float pressed = 0.94f;
    float duration = 0.1f;

protected:
    void OnStarted() override { NoteRestScale(); }
    void OnDisabled() override;

private:
    void OnHover(bool over) override;
    void OnPress(bool isPressed) override;

    void NoteRestScale();
    void ShowState();

    bool mHovered = false;
    bool mPressed = false;
};

} // namespace peldram
