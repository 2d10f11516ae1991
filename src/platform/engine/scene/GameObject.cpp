/*
 * Builds, copies, switches and dismantles trees of scene objects. Each object caches whether it is
 * active, worked out from its own flags and its parent's cached state, so RefreshActive updates
 * the tree from the top down and only then lets components react through Sync. Make links an
 * object in without such calls, and Instantiate keeps a copy asleep until its fields are filled.
 * Calls to components can change the tree, so CallTree and SendMessage work from snapshots of
 * handles.
 */
#include "platform/engine/scene/GameObject.h"

#include "core/Format.h"
#include "core/ScopeExit.h"
#include "platform/engine/objects/Fields.h"
#include "platform/engine/objects/ObjectTable.h"
#include "platform/engine/scene/Scene.h"

namespace peldram {

const Type& GameObject::StaticType() {
    static const Type type = Describe<GameObject, Object>("CorvaneEngine.GameObject")
                                 .With("tag", &GameObject::mTag)
                                 .With("layer", &GameObject::Layer, &GameObject::SetLayer)
                                 .With("active", &GameObject::IsActiveSelf, &GameObject::SetActive)
                                 .Build();
    return type;
}

GameObject& GameObject::Make(std::string name, Transform* parent, bool outsideScene) {
    if (parent && parent->gameObject().IsBeingDestroyed())
        ThrowNullHandle();
    auto& object = static_cast<GameObject&>(AdoptObject(std::unique_ptr<GameObject>(new GameObject)));
    object.SetName(std::move(name));
    object.mOutsideScene = outsideScene;
    object.mLayer = parent ? parent->gameObject().mLayer : 0;
    object.mTransform = &static_cast<Transform&>(object.Attach(std::unique_ptr<Transform>(new Transform)));
    object.mTransform->Link(parent);
    // Set directly, since the transform is the only component yet and CallTree would pass over it.
    object.mActiveInHierarchy = object.ShouldBeActive();
    return object;
}

Handle<GameObject> GameObject::Create(std::string name, Handle<Transform> parent) {
    return Make(std::move(name), parent.Get(), false);
}

Handle<GameObject> GameObject::CreateTemplate(std::string name) {
    return Make(std::move(name), nullptr, true);
}

Handle<GameObject> GameObject::Find(std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    // For "Arm/Hand" the name is "Arm" and the rest "Hand". For "Arm" the 4 is cut to the path's
    // length of 3, which leaves an empty rest, and Transform::Find then returns the object's own
    // transform.
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    for (const Handle<GameObject>& object : ObjectTable::Current().FindAll<GameObject>()) {
        if (!object->mActiveInHierarchy || object->Name() != name)
            continue;
        if (const Handle<Transform> found = object->mTransform->Find(rest))
            return found->gameObject();
    }
    return {};
}

Handle<GameObject> GameObject::Instantiate(Handle<Transform> parent) {
    // Asked before copying, because the copy's root is made without a parent and Make cannot see
    // this one.
    if (parent && parent->gameObject().IsBeingDestroyed())
        ThrowNullHandle();

    // The copy stays outside the scene, and so asleep, until it is whole.
    ReferenceMap references;
    std::vector<std::pair<Object*, Object*>> copies;
    GameObject& root = CopyTree(nullptr, references, copies);
    // Runs when each part has its copy, so a reference to a part later in the tree can be mapped
    // too.
    for (const auto& [original, copy] : copies)
        original->GetType().CopyFields(*original, *copy, references);

    root.mTransform->Link(parent.Get());
    root.mOutsideScene = false;
    root.RefreshActive();
    return root;
}

GameObject& GameObject::CopyTree(Transform* parent, ReferenceMap& references,
                                 std::vector<std::pair<Object*, Object*>>& copies) {
    const auto note = [&](Object& original, Object& copy) {
        references.Add(original, copy);
        copies.emplace_back(&original, &copy);
    };
    GameObject& copy = Make(Name(), parent, parent == nullptr);
    note(*this, copy);
    for (Component* component : mComponents)
        note(*component, component == mTransform ? *copy.mTransform : *copy.AddComponent(component->GetType()));
    for (Transform* child : mTransform->mChildren)
        child->gameObject().CopyTree(copy.mTransform, references, copies);
    return copy;
}

void GameObject::SetActive(bool active) {
    mActiveSelf = active;
    RefreshActive();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount)
        throw std::out_of_range(Format("a layer is from 0 to 31, not {0}", layer));
    mLayer = layer;
}

Handle<Component> GameObject::AddComponent(const Type& type) {
    if (!type.DerivesFrom(Component::StaticType()))
        throw std::invalid_argument(Format("{0} is not a component", type.Name()));
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(type.Create().release())));
}

Handle<Component> GameObject::GetComponent(const Type& type) const {
    for (Component* component : mComponents) {
        if (component->GetType().DerivesFrom(type))
            return component;
    }
    return {};
}

Handle<Component> GameObject::GetComponent(std::string_view typeName) const {
    const Type* type = TypeRegistry::Find(typeName);
    return type ? GetComponent(*type) : Handle<Component>();
}

bool GameObject::SendMessage(std::string_view name, const std::optional<std::string>& data) {
    bool known = false;
    // Handles, because a message may add or destroy components. The active flag is read anew for
    // each, so a handler that switches the object off ends the delivery.
    for (const Handle<Component>& component : std::vector<Handle<Component>>(mComponents.begin(), mComponents.end())) {
        if (component && mActiveInHierarchy)
            component->Guarded([&] { known |= component->OnMessage(name, data); });
    }
    return known;
}

Component& GameObject::Attach(std::unique_ptr<Component> added) {
    // TearDown removes components until none is left, so none may join once it has begun to.
    if (mDismantling)
        ThrowNullHandle();
    auto& component = static_cast<Component&>(AdoptObject(std::move(added)));
    // The owner and the list entry come before Sync, which reads the owner and may run OnCreated,
    // where lookups have to find the component.
    component.mOwner = this;
    mComponents.push_back(&component);
    component.Sync();
    return component;
}

void GameObject::Detach(Component& component) {
    std::erase(mComponents, &component);
}

// First everyone in the tree is told, while all of it can be reached; only then does any of it go.
void GameObject::TearDown() {
    // An object being destroyed counts as inactive, so the tree gets its disabled calls here,
    // ahead of the destroyed calls below.
    RefreshActive();
    const Transform* parent = mTransform->mParent;
    // Below a parent that is already dismantling, the walk from further up has made these calls.
    if (!parent || !parent->gameObject().mDismantling)
        CallTree([](Component& component) { component.End(); });

    mDismantling = true;
    // Whatever is in the middle of its own destruction further up the stack only has to be let go of.
    while (!mTransform->mChildren.empty()) {
        Transform& child = *mTransform->mChildren.back();
        child.gameObject().DestroyImmediate();
        child.Link(nullptr);
    }
    mTransform->Link(nullptr);
    while (!mComponents.empty()) {
        // The last added goes first, which leaves the transform, the first in the list, until the
        // end.
        Component& component = *mComponents.back();
        component.DestroyImmediate();
        Detach(component);
    }
}

bool GameObject::ShouldBeActive() const {
    const Transform* parent = mTransform->mParent;
    return mActiveSelf && !mOutsideScene && !IsBeingDestroyed() && (!parent || parent->gameObject().mActiveInHierarchy);
}

void GameObject::RefreshActive() {
    // The objects below depend on this flag, so if it stays as it is, theirs do too.
    if (ShouldBeActive() == mActiveInHierarchy)
        return;
    // The flags of the whole tree are settled before the first call, so a component that looks
    // around sees the tree in its new state.
    VisitTree(true, [](GameObject& object) { object.mActiveInHierarchy = object.ShouldBeActive(); });
    CallTree([](Component& component) { component.Sync(); });
}

void GameObject::CallTree(void (*call)(Component&)) {
    // Nested walks stack their snapshots in one shared list, so that switching pooled objects allocates nothing.
    std::vector<Handle<Component>>& snapshots = Scene::Current().mSnapshots;
    const std::size_t begin = snapshots.size();
    const ScopeExit drop([&] { snapshots.resize(begin); });
    VisitTree(true, [&](const GameObject& object) {
        for (Component* component : object.mComponents) {
            if (component != object.mTransform)
                snapshots.emplace_back(component);
        }
    });
    // By index, as a nested walk may grow and move the list. The end is fixed, so entries a nested
    // walk adds are not visited here.
    for (std::size_t i = begin, end = snapshots.size(); i < end; ++i) {
        Component* component = snapshots[i].Get();
        if (!component)
            continue;
        // One that was moved out meanwhile may still be owed the call for having been switched on or off with the tree.
        if (component->transform().IsChildOf(*mTransform))
            call(*component);
        else
            component->Sync();
    }
}

} // namespace peldram
