// Makes the regular calls to components, and sweeps unused assets. Only components that do something at a moment of
// the frame are on that moment's list.
#pragma once

#include "core/Service.h"
#include "core/lists/SafeList.h"
#include "platform/engine/scene/Component.h"

namespace peldram {

class Scene : public Service<Scene> {
public:
    // Asks for a sweep at the end of this frame. It destroys the assets and templates that no Strong holds.
    static void ReleaseUnusedAssets() { Current().mSweepPending = true; }
    static bool IsReleasePending() { return Current().mSweepPending; }

    void StartNewComponents();
    void RunFixedStep() { RunTick(Component::kFixedStep, &Component::OnFixedStep); }
    void RunFrame() { RunTick(Component::kFrame, &Component::OnFrame); }
    void RunAfterFrame() { RunTick(Component::kAfterFrame, &Component::OnAfterFrame); }
    void EndFrame();

    void NotifyFocus(bool focused);
    void NotifyQuit();
    // The scene first, then templates and assets.
    void DestroyEverything();

private:
    friend class Component;
    friend class GameObject;

    void Enlist(Component& component);
    void RunTick(Component::Tick tick, void (Component::*call)());
    static void NotifyAll(const std::function<void(Component&)>& call);
    static bool SweepOnce();

    std::vector<Handle<Component>> mAwaitingStart;
    SafeList<Handle<Component>> mTicking[Component::kTickCount];
    std::vector<Handle<Component>> mSnapshots;
    bool mSweepPending = false;
};

} // namespace peldram
