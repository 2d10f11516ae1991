/*
 * Runs the per-frame passes over components, the sweep of unheld templates and assets, and the
 * final teardown. An enabled component first waits in mAwaitingStart; the start pass marks it
 * started and enlists it again, which puts it on the tick lists. Each pass drops entries that are
 * destroyed, not running or idle, and mListed mirrors membership so that none is listed twice.
 */
#include "platform/engine/scene/Scene.h"

#include "platform/engine/objects/ObjectTable.h"
#include "platform/engine/scene/GameObject.h"

#include <algorithm>

namespace peldram {
namespace {

// A hold on a single component or child keeps the whole template.
bool IsTreeHeld(const GameObject& root) {
    bool held = false;
    root.VisitTree(true, [&](const GameObject& object) {
        held = held || object.IsHeld() || std::ranges::any_of(object.Components(), &Component::IsHeld);
    });
    return held;
}

} // namespace

void Scene::Enlist(Component& component) {
    if (!component.mStarted) {
        if (!std::exchange(component.mAwaitsStart, true))
            mAwaitingStart.emplace_back(component);
        return;
    }
    for (int tick = 0; tick < Component::kTickCount; ++tick) {
        if (!component.mIdle[tick] && !std::exchange(component.mListed[tick], true))
            mTicking[tick].Add(component);
    }
}

void Scene::StartNewComponents() {
    // By index: what a started call creates is started in the same pass.
    for (std::size_t i = 0; i < mAwaitingStart.size(); ++i) {
        Component* component = mAwaitingStart[i].Get();
        if (!component)
            continue;
        // Cleared before the check, so one that was disabled while waiting can queue again when it
        // is next enabled.
        component->mAwaitsStart = false;
        if (!component->mRunning)
            continue;
        // Enlist would put it back in the queue if this were not set first.
        component->mStarted = true;
        Enlist(*component);
        component->Guarded([&] { component->OnStarted(); });
    }
    mAwaitingStart.clear();
}

void Scene::RunTick(Component::Tick tick, void (Component::*call)()) {
    StartNewComponents();
    mTicking[tick].Filter([&](const Handle<Component>& handle) {
        Component* component = handle.Get();
        if (!component)
            return false;
        if (component->mRunning)
            component->Guarded([&] { (component->*call)(); });
        // A component that overrides only OnFrame gets one call of each other default, which marks
        // it idle, and is then off those two lists for good.
        component->mListed[tick] = component->mRunning && !component->mIdle[tick];
        return component->mListed[tick];
    });
}

void Scene::EndFrame() {
    ObjectTable& objects = ObjectTable::Current();
    objects.DestroyPending();
    objects.FreeDestroyed();
    // Freeing a template lets go of its materials, and freeing those lets go of their textures.
    while (mSweepPending && SweepOnce())
        objects.FreeDestroyed();
    mSweepPending = false;
}

bool Scene::SweepOnce() {
    bool swept = false;
    for (const Handle<Object>& object : ObjectTable::Current().FindAll<Object>()) {
        const Handle<GameObject> root = object.As<GameObject>();
        if (root ? root->IsTemplate() && !IsTreeHeld(*root) : object.As<Asset>() && !object->IsHeld()) {
            object->DestroyImmediate();
            // Counted only when the handle has become null, so an object that stays alive cannot
            // keep EndFrame looping.
            swept = swept || !object;
        }
    }
    return swept;
}

void Scene::NotifyAll(const std::function<void(Component&)>& call) {
    for (const Handle<Component>& component : ObjectTable::Current().FindAll<Component>()) {
        // An earlier call may have destroyed or switched off this one.
        if (component && component->gameObject().IsActiveInHierarchy())
            component->Guarded([&] { call(*component); });
    }
}

void Scene::NotifyFocus(bool focused) {
    NotifyAll([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnQuit(); });
}

void Scene::DestroyEverything() {
    ObjectTable& objects = ObjectTable::Current();
    // Newest first, so that the managers, which were there before everything that uses them, go last.
    std::vector<Handle<GameObject>> all = objects.FindAll<GameObject>();
    std::ranges::sort(all, std::greater(), [](const Handle<GameObject>& object) { return object.Id().generation; });
    for (const Handle<GameObject>& object : all) {
        // Only roots are taken; what is below them goes with them.
        if (object && !object->IsTemplate() && !object->transform().Parent())
            object->DestroyImmediate();
    }
    for (const Handle<Object>& object : objects.FindAll<Object>()) {
        if (object)
            object->DestroyImmediate();
    }
    objects.FreeDestroyed();
}

} // namespace peldram
