// A scene object's place in the hierarchy and in space.
#pragma once

#include "core/Math.h"
#include "platform/engine/scene/Component.h"

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>

#include <vector>

namespace peldram {

using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Degrees about z, then x, then y.
Quaternion EulerToQuaternion(Vector3 degrees);
// Each angle is from 0 up to 360.
Vector3 QuaternionToEuler(Quaternion rotation);

class Transform final : public Component {
public:
    PELDRAM_TYPE

    Vector3 LocalPosition() const { return mPosition; }
    Quaternion LocalRotation() const { return mRotation; }
    Vector3 LocalEulerAngles() const { return QuaternionToEuler(mRotation); }
    Vector3 LocalScale() const { return mScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(EulerToQuaternion(degrees)); }
    void SetLocalScale(Vector3 scale);
    // At the parent's origin, unturned and unscaled.
    void ResetLocal();

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    // Exact unless a turned object stands under an unevenly scaled one.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    const Matrix4& LocalToWorld() const;
    // Changes whenever LocalToWorld does, so that what is derived from it can be kept.
    std::uint32_t WorldVersion() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 TransformDirection(Vector3 local) const;
    // An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 InverseTransformDirection(Vector3 world) const;

    Handle<Transform> Parent() const { return mParent; }
    // Becomes the parent's last child; null is the top of the scene. Refuses, and returns false, to make an object its
    // own ancestor or the child of one that is being destroyed.
    bool SetParent(Handle<Transform> parent, bool keepWorldPlacement = true);
    // True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    // Throws when there is no such child.
    Transform& GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // By names joined with "/", inactive objects included; ".." is the parent and "." or "" the object itself.
    Handle<Transform> Find(std::string_view path);
    // The same, but every name is a child's name as it stands, so it never finds the object itself or one above it.
    Handle<Transform> FindDescendant(std::string_view path);

private:
    friend class GameObject;

    Transform() = default;

    bool CanBeDestroyed() const override;
    void Link(Transform* parent);
    void Invalidate();

    Vector3 mPosition{0};
    Quaternion mRotation{1, 0, 0, 0};
    Vector3 mScale{1};
    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;

    // When a transform is stale, so is everything below it.
    mutable bool mStale = true;
    mutable std::uint32_t mWorldVersion = 0;
    mutable Matrix4 mLocalToWorld{1};
};

} // namespace peldram
