// A piece of behaviour or data on a scene object. The engine calls it at the moments below; a call that throws is
// logged and the frame goes on.
#pragma once

#include "platform/engine/objects/Object.h"
#include "platform/engine/routines/Routine.h"

#include <optional>
#include <string_view>

namespace peldram {

class GameObject;
class Transform;

class Component : public Object {
public:
    PELDRAM_TYPE

    // Not usable in a constructor; do that work in OnCreated.
    GameObject& gameObject() const { return *mOwner; }
    Transform& transform() const;

    const std::string& Name() const final;
    void SetName(std::string name) final;

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // True between OnEnabled and OnDisabled.
    bool IsActiveAndEnabled() const { return mRunning; }

    // Runs the routine up to its first wait. It stops when this component is destroyed or its object deactivated, and
    // does not start on an inactive object. Disabling the component leaves it running.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

protected:
    Component() = default;

    // Once, when its object is first active, enabled or not. Authored fields are set by then.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, before its first frame, after-frame or fixed-step call.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    // Once, and only if it was created. The rest of a tree that goes with it can still be reached.
    virtual void OnDestroyed() {}
    // Its object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    // A message by name, from GameObject::SendMessage. True when the component knows the name.
    virtual bool OnMessage(std::string_view /*name*/, const std::optional<std::string>& /*data*/) { return false; }

private:
    friend class GameObject;
    friend class Scene;
    friend class Transform;

    enum Tick : std::uint8_t { kFrame, kAfterFrame, kFixedStep, kTickCount };
    enum class Life : std::uint8_t { New, Creating, Created, Ended };

    // Override these to be called while active and enabled. The defaults take the component off the engine's lists,
    // which is why idle components cost nothing; they are private so that no override calls them.
    virtual void OnFrame() { mIdle[kFrame] = true; }
    virtual void OnAfterFrame() { mIdle[kAfterFrame] = true; }
    virtual void OnFixedStep() { mIdle[kFixedStep] = true; }

    void TearDown() final;

    // Makes the created, enabled or disabled calls that the present state asks for.
    void Sync();
    void End();

    template <class Call>
    void Guarded(Call call) {
        try {
            call();
        } catch (const std::exception& e) {
            LogFailure(e);
        }
    }

    void LogFailure(const std::exception& e) const;

    GameObject* mOwner = nullptr;
    Life mLife = Life::New;
    bool mEnabled = true;
    bool mRunning = false;
    bool mStarted = false;
    bool mHasRoutines = false;
    bool mAwaitsStart = false;
    bool mIdle[kTickCount] = {};
    bool mListed[kTickCount] = {};
};

} // namespace peldram
