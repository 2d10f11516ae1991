/*
 * Builds UI trees from JSON templates and turns gestures into engine input. The gestures end in
 * Post, which queues one event and runs the host's frames, so a gesture of several steps gets
 * frames between them and its effects can be checked on return.
 */
#include "support/UIStage.h"

#include "platform/engine/graphics/Camera.h"
#include "platform/package/Resources.h"

namespace peldram {

Handle<GameObject> CreateUIRoot() {
    return InstantiateJson(R"({"name": "Root", "components": {"UIRoot": {}},
                               "children": [{"name": "Camera", "components": {"Camera": {}, "UICamera": {}}}]})",
                           {});
}

Handle<GameObject> InstantiateJson(std::string_view json, Handle<GameObject> parent) {
    const Handle<GameObject> objectTemplate = ReadTemplate({"Test.prefab", json, Resources::Load});
    return objectTemplate->Instantiate(parent ? &parent->transform() : nullptr);
}

Vector2 ScreenPointOf(const GameObject& object, Vector2 local) {
    return Camera::FindForLayer(object.Layer())->WorldToScreenPoint(object.transform().TransformPoint({local, 0}));
}

void Gestures::Post(InputEvent event) {
    Input::Post(std::move(event));
    mHost.RunFrames();
}

void Gestures::Tap(Vector2 at) {
    TouchDown(at);
    TouchUp(at);
}

void Gestures::Drag(Vector2 from, Vector2 to, int moves) {
    TouchDown(from);
    // Counting from 1 makes the last move land on the end point: from 0 to 100 in 4 moves gives
    // 25, 50, 75 and 100. With 0 moves the finger goes straight from down to up.
    for (int move = 1; move <= moves; ++move)
        TouchMove(Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    TouchUp(to);
}

void Gestures::MouseClick(Vector2 at, int button) {
    Post({InputEvent::Kind::MouseDown, at, button});
    Post({InputEvent::Kind::MouseUp, at, button});
}

void Gestures::Wheel(Vector2 at, float notches) {
    // The wheel event carries no position, so the pointer has to be moved there first.
    MouseMove(at);
    Post({.kind = InputEvent::Kind::Wheel, .wheel = notches});
}

void Gestures::PressKey(Key key) {
    Post({.kind = InputEvent::Kind::KeyDown, .key = key});
    Post({.kind = InputEvent::Kind::KeyUp, .key = key});
}

} // namespace peldram
