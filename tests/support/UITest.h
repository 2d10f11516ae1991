// The fixture for UI components: a running host with a root and a camera, trees written in JSON, and gestures.
#pragma once

#include "support/HostTest.h"
#include "support/UIStage.h"

namespace peldram {

class UITest : public HostTest, public Gestures {
protected:
    UITest() : Gestures(static_cast<TestHost&>(*this)) {}

    // Puts the objects, given as the elements of a template's "children", under the root and runs a frame.
    void Build(std::string_view children) {
        stage = InstantiateJson(R"({"children": [)" + std::string(children) + "]}", root);
        RunFrames();
    }

    // By path, among the objects built last.
    GameObject& At(std::string_view path) const { return stage->transform().Find(path)->gameObject(); }

    template <class T>
    T& Get(std::string_view path) const {
        return *At(path).GetComponent<T>();
    }

    // The screen point of a point in the root's units.
    Vector2 Point(float x, float y) const { return ScreenPointOf(*root, {x, y}); }

    Handle<GameObject> root = CreateUIRoot();
    Handle<GameObject> stage;
};

} // namespace peldram
