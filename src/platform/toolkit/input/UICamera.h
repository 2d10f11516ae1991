// Makes the camera on its object a source of pointer events, and tells their receivers about the pointer in hand.
#pragma once

#include "platform/engine/graphics/Camera.h"
#include "platform/engine/scene/GameObject.h"

namespace peldram {

class UICamera;

struct PointerHit {
    // Null over nothing.
    Handle<GameObject> object;
    // In world space.
    Vector3 point{};
    Handle<UICamera> camera;
};

// Whether releasing a pointer is a click.
enum class ClickNotification {
    None,
    Always,       // unless it was dragged off the pressed object
    BasedOnDelta, // only if it never strayed from where it was pressed
};

// A finger or a mouse button. Positions are screen pixels.
struct Pointer {
    static constexpr int kLeftButton = -1;
    static constexpr int kRightButton = -2;
    static constexpr int kMiddleButton = -3;

    bool IsOtherButton() const { return id == kRightButton || id == kMiddleButton; }

    // Fingers count from 0.
    int id = kLeftButton;
    Vector2 position{};
    Vector2 lastPosition{};
    // Since the press.
    Vector2 totalDelta{};
    // Each press sets it to Always; a receiver may lower it.
    ClickNotification clickNotification = ClickNotification::Always;
    // What it was pressed on, which gets its events wherever it goes; and what it is over now.
    Handle<GameObject> pressed;
    Handle<GameObject> hovered;
};

class UICamera : public Component {
public:
    PELDRAM_TYPE

    Handle<Camera> GetCamera() const { return gameObject().GetComponent<Camera>(); }

    static PointerHit Raycast(Vector2 screen);

    // The pointer whose event is being delivered; null at any other time.
    static Pointer* CurrentPointer();
    // These three are of the pointer that was dealt with last. The camera is the one that it was pressed through, and
    // the point is where it last met a collider.
    static Handle<Camera> CurrentCamera();
    static Handle<GameObject> HoveredObject();
    static Vector3 LastHitPoint();

    // What was pressed last. It gets the keys and the typed text.
    static Handle<GameObject> SelectedObject();
    static void SetSelectedObject(Handle<GameObject> object);

    // In pixels: the travel that starts a drag, and the travel that rules out a BasedOnDelta click.
    float dragThreshold = 6;
    float clickThreshold = 10;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace peldram
