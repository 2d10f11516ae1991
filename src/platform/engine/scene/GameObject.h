// A scene object: a named node with a transform and any number of components. An object template is a tree of them
// that stands outside the scene and is never active.
#pragma once

#include "platform/engine/objects/Type.h"
#include "platform/engine/scene/Transform.h"

#include <span>

namespace peldram {

class GameObject final : public Object {
public:
    PELDRAM_TYPE

    static constexpr int kLayerCount = 32;

    // A child starts at its parent's origin and on its parent's layer.
    static Handle<GameObject> Create(std::string name, Handle<Transform> parent = {});
    // The root of a template. Like an asset, it goes in a sweep unless a Strong holds some part of it.
    static Handle<GameObject> CreateTemplate(std::string name);

    // The first active object in the scene with that name; a path goes on from there. This walks every object.
    static Handle<GameObject> Find(std::string_view path);

    // A deep copy with the same name and local placement. Authored fields are copied, references within the tree lead
    // to the copies, and the copy is under its parent, all before the first created call.
    Handle<GameObject> Instantiate(Handle<Transform> parent = {});

    Transform& transform() const { return *mTransform; }
    bool IsTemplate() const { return mOutsideScene; }

    bool IsActiveSelf() const { return mActiveSelf; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    int Layer() const { return mLayer; }
    // Throws unless the layer is from 0 to 31.
    void SetLayer(int layer);

    // On an active object the created and enabled calls run before this returns.
    template <std::derived_from<Component> T, class... Args>
    Handle<T> AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    Handle<Component> AddComponent(const Type& type);

    // The first component of the type, or null. None of these lookups allocates.
    template <class T>
    Handle<T> GetComponent() const {
        for (Component* component : mComponents) {
            if (T* found = dynamic_cast<T*>(component))
                return found;
        }
        return {};
    }

    Handle<Component> GetComponent(const Type& type) const;
    Handle<Component> GetComponent(std::string_view typeName) const;

    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    // On this object or the nearest above it, active or not.
    template <class T>
    Handle<T> GetComponentInParent() const {
        const Handle<T> found = GetComponent<T>();
        return found || !mTransform->mParent ? found : mTransform->mParent->gameObject().GetComponentInParent<T>();
    }

    // On this object or below it, parents first. Descendants that are switched off are skipped unless asked for.
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        Handle<T> found;
        VisitTree(includeInactive, [&](const GameObject& object) { found = found ? found : object.GetComponent<T>(); });
        return found;
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Handle<T>> found;
        VisitTree(includeInactive, [&](const GameObject& object) {
            for (Component* component : object.mComponents) {
                if (T* match = dynamic_cast<T*>(component))
                    found.emplace_back(match);
            }
        });
        return found;
    }

    // In the order they were added, the transform first. Not to be kept across a call that can change the object.
    std::span<Component* const> Components() const { return mComponents; }

    // Calls `visit` with this object and each below it, parents first. It must not change the hierarchy.
    template <class Visitor>
    void VisitTree(bool includeInactive, Visitor&& visit) const {
        visit(mTransform->gameObject());
        for (const Transform* child : mTransform->mChildren) {
            if (includeInactive || child->gameObject().mActiveSelf)
                child->gameObject().VisitTree(includeInactive, visit);
        }
    }

    // Offers the message to every component of an active object. True when one of them knew it.
    bool SendMessage(std::string_view name, const std::optional<std::string>& data = std::nullopt);

private:
    friend class Component;
    friend class Transform;

    GameObject() = default;

    static GameObject& Make(std::string name, Transform* parent, bool outsideScene);
    GameObject& CopyTree(Transform* parent, ReferenceMap& references, std::vector<std::pair<Object*, Object*>>& copies);

    Component& Attach(std::unique_ptr<Component> component);
    void Detach(Component& component);

    void TearDown() override;
    void RefreshActive();
    bool ShouldBeActive() const;
    // Calls out to each component that is in the tree now and is still there when its turn comes.
    void CallTree(void (*call)(Component&));

    Transform* mTransform = nullptr;
    std::vector<Component*> mComponents;
    std::string mTag = "Untagged";
    int mLayer = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    bool mOutsideScene = false;
    bool mDismantling = false;
};

} // namespace peldram
