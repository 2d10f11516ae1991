// Two groups of objects, each of which can be shifted as one from where its members were when they were added.
#pragma once

#include "platform/engine/scene/Transform.h"
#include "platform/toolkit/EventDelegate.h"

namespace peldram {

class R7ScrollPosition {
public:
    void AddTransToUp(Transform& transform) { mUp.Add(transform); }
    void AddTransToDown(Transform& transform) { mDown.Add(transform); }

    Vector3 ToUp() const { return mUp.shift; }
    Vector3 ToDown() const { return mDown.shift; }
    void SetToUp(Vector3 shift) { mUp.Shift(shift); }
    void SetToDown(Vector3 shift) { mDown.Shift(shift); }

    void AddOnFinished(std::function<void()> callback, bool oneShot) {
        onFinished.Add({}, std::move(callback), oneShot);
    }

    void Clear() {
        mUp.members.clear();
        mDown.members.clear();
    }

    // For whoever moves the groups to raise.
    EventDelegateList onFinished;

private:
    struct Group {
        void Add(Transform& transform) { members.emplace_back(transform, transform.LocalPosition()); }

        void Shift(Vector3 by) {
            shift = by;
            for (const auto& [transform, home] : members)
                if (transform)
                    transform->SetLocalPosition(home + by);
        }

        std::vector<std::pair<Handle<Transform>, Vector3>> members;
        Vector3 shift{};
    };

    Group mUp;
    Group mDown;
};

} // namespace peldram
