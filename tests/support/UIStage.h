// A UI to try things on, and fingers and a mouse to try them with. The root is 720 by 1280 units with its origin in the
// middle; on the default screen a unit is a pixel.
#pragma once

#include "platform/engine/Input.h"
#include "platform/engine/scene/GameObject.h"
#include "support/TestHost.h"

namespace peldram {

// A root with a panel, and below it "Camera".
Handle<GameObject> CreateUIRoot();
// An instance of the template that the JSON describes. Assets that it names come from the built-in resources.
Handle<GameObject> InstantiateJson(std::string_view json, Handle<GameObject> parent);

// Where an object, or a point in its space, is on the screen.
Vector2 ScreenPointOf(const GameObject& object, Vector2 local = {});

// Each of these posts real input, in screen pixels, and runs the frames that deliver it.
class Gestures {
public:
    explicit Gestures(TestHost& host) : mHost(host) {}

    void TouchDown(Vector2 at, int finger = 0) { Post({InputEvent::Kind::TouchDown, at, finger}); }
    void TouchMove(Vector2 to, int finger = 0) { Post({InputEvent::Kind::TouchMove, to, finger}); }
    void TouchUp(Vector2 at, int finger = 0) { Post({InputEvent::Kind::TouchUp, at, finger}); }
    void Tap(Vector2 at);
    // Down, one move a frame, and up.
    void Drag(Vector2 from, Vector2 to, int moves = 8);

    void MouseMove(Vector2 to) { Post({InputEvent::Kind::MouseMove, to}); }
    void MouseClick(Vector2 at, int button = 0);
    void Wheel(Vector2 at, float notches);

    void TypeText(std::string text) { Post({.kind = InputEvent::Kind::Text, .text = std::move(text)}); }
    void PressKey(Key key);

    void Post(InputEvent event);

private:
    TestHost& mHost;
};

} // namespace peldram
