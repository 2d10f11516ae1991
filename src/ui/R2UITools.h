// Switching, destroying and finding the parts of an object template. A missing object is never an error here.
#pragma once

#include "platform/engine/scene/GameObject.h"

namespace peldram {

class UI2DSprite;
class UILabel;
class UISprite;

struct R2UITools {
    static constexpr bool fileAccess = true;

    static void SetActiveSelf(Handle<GameObject> object, bool state);
    // In compatibility mode, an object whose children are all switched off takes them along, and so on down.
    static void Activate(Transform& transform, bool compatibilityMode = false);
    static void Deactivate(Transform& transform);
    static void SetActive(Handle<GameObject> object, bool state, bool compatibilityMode = true);
    static bool GetActive(Handle<GameObject> object) { return object && object->IsActiveInHierarchy(); }

    // Destroys it later in the frame. A scene object, or a transform's, leaves its parent at once.
    static void DestroyGameObject(Handle<Object> object);

    template <class T>
    static Handle<T> FindInParents(Handle<GameObject> object) {
        return object ? object->GetComponentInParent<T>() : nullptr;
    }

    // Whole files in the persistent data folder. Saving nothing deletes the file; a failure is logged.
    static bool Save(std::string_view fileName, const std::optional<std::string>& bytes);
    static std::optional<std::string> Load(std::string_view fileName);
};

// Descendants, and their widgets, by child path (Transform::FindDescendant): never the object itself or one above it.
struct R2UIPrefs {
    static Handle<Transform> FindCall(Handle<Transform> transform, std::string_view path);
    static Handle<GameObject> GO_FindCall(Handle<Transform> transform, std::string_view path);
    static Handle<GameObject> GO_FindCall_X(Handle<GameObject> object, std::string_view path);

    template <class T>
    static Handle<T> FindComponent(Handle<GameObject> object, std::string_view path) {
        const Handle<GameObject> found = GO_FindCall_X(object, path);
        return found ? found->GetComponent<T>() : nullptr;
    }

    static Handle<UILabel> FindCall_label(Handle<GameObject> object, std::string_view path);
    static Handle<UISprite> FindCall_sprite(Handle<GameObject> object, std::string_view path);
    static Handle<UI2DSprite> FindCall_UI2DSprite(Handle<GameObject> object, std::string_view path);

    static void SetLabelObvious(Handle<UILabel> label, bool state);
    static void SetSpriteObvious(Handle<UISprite> sprite, bool state);
};

} // namespace peldram
