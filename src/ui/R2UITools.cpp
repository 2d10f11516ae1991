/*
 * Switches scene objects on and off, destroys them, finds them by path, and keeps small files in
 * the persistent data folder. The finders build on one another: the widget lookups go through
 * FindComponent to GO_FindCall_X and from there to FindCall, with an empty handle passed along at
 * every step. The SetObvious helpers go through SetActive and so use its default compatibility
 * mode.
 */
#include "ui/R2UITools.h"

#include "core/Files.h"
#include "core/Log.h"
#include "platform/engine/Application.h"
#include "platform/toolkit/images/UI2DSprite.h"
#include "platform/toolkit/images/UISprite.h"
#include "platform/toolkit/text/UILabel.h"

#include <filesystem>

namespace peldram {
namespace {

std::string PersistentPath(std::string_view fileName) {
    return Application::Current().persistentDataPath + '/' + std::string(fileName);
}

bool HasActiveChild(const Transform& transform) {
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (transform.GetChild(i).gameObject().IsActiveSelf())
            return true;
    }
    return false;
}

} // namespace

void R2UITools::SetActiveSelf(Handle<GameObject> object, bool state) {
    if (object)
        object->SetActive(state);
}

void R2UITools::Activate(Transform& transform, bool compatibilityMode) {
    transform.gameObject().SetActive(true);
    // One active child is enough to stop here. With children A on and B off, B stays off; with
    // both off, both are switched on and the same test is made inside each.
    if (!compatibilityMode || HasActiveChild(transform))
        return;
    for (int i = 0; i < transform.ChildCount(); ++i)
        Activate(transform.GetChild(i), true);
}

void R2UITools::Deactivate(Transform& transform) {
    transform.gameObject().SetActive(false);
}

void R2UITools::SetActive(Handle<GameObject> object, bool state, bool compatibilityMode) {
    if (!object)
        return;
    // The mode matters only for switching on; switching off touches this object alone and leaves
    // the children's own flags as they were.
    if (state)
        Activate(object->transform(), compatibilityMode);
    else
        Deactivate(object->transform());
}

void R2UITools::DestroyGameObject(Handle<Object> object) {
    // Swaps a transform for its game object first, so that the next step detaches it and the whole
    // object is destroyed.
    if (const Handle<Transform> transform = object.As<Transform>())
        object = transform->gameObject();
    // Destruction comes later in the frame; without this the parent would still count the object
    // among its children until then.
    if (const Handle<GameObject> sceneObject = object.As<GameObject>())
        sceneObject->transform().SetParent(nullptr);
    if (object)
        object->Destroy();
}

bool R2UITools::Save(std::string_view fileName, const std::optional<std::string>& bytes) {
    const std::string path = PersistentPath(fileName);
    try {
        // An empty string writes an empty file; only an absent value deletes. Deleting a file that
        // is not there counts as success.
        if (bytes)
            ReplaceFile(path, *bytes);
        else if (FileExists(path))
            std::filesystem::remove(path);
        return true;
    } catch (const std::system_error& e) {
        // Filesystem errors derive from system_error and so end up here too. Other exceptions pass
        // to the caller.
        EngineLog::Exception(e);
        return false;
    }
}

std::optional<std::string> R2UITools::Load(std::string_view fileName) {
    const std::string path = PersistentPath(fileName);
    // Nothing means that there is no file, which differs from an empty one.
    return FileExists(path) ? std::optional(ReadFile(path)) : std::nullopt;
}

Handle<Transform> R2UIPrefs::FindCall(Handle<Transform> transform, std::string_view path) {
    return transform ? transform->FindDescendant(path) : nullptr;
}

Handle<GameObject> R2UIPrefs::GO_FindCall(Handle<Transform> transform, std::string_view path) {
    const Handle<Transform> found = FindCall(transform, path);
    return found ? &found->gameObject() : nullptr;
}

Handle<GameObject> R2UIPrefs::GO_FindCall_X(Handle<GameObject> object, std::string_view path) {
    return object ? GO_FindCall(object->transform(), path) : nullptr;
}

Handle<UILabel> R2UIPrefs::FindCall_label(Handle<GameObject> object, std::string_view path) {
    return FindComponent<UILabel>(object, path);
}

Handle<UISprite> R2UIPrefs::FindCall_sprite(Handle<GameObject> object, std::string_view path) {
    return FindComponent<UISprite>(object, path);
}

Handle<UI2DSprite> R2UIPrefs::FindCall_UI2DSprite(Handle<GameObject> object, std::string_view path) {
    return FindComponent<UI2DSprite>(object, path);
}

void R2UIPrefs::SetLabelObvious(Handle<UILabel> label, bool state) {
    if (label)
        R2UITools::SetActive(label->gameObject(), state);
}

void R2UIPrefs::SetSpriteObvious(Handle<UISprite> sprite, bool state) {
    if (sprite)
        R2UITools::SetActive(sprite->gameObject(), state);
}

} // namespace peldram
