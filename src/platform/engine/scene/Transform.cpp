/*
 * Keeps an object's place in the hierarchy and its placement relative to the parent, and derives
 * world placement on demand. Setters store local values and mark the transform and those below it
 * stale; LocalToWorld rebuilds the matrix at the next read, parents first. World setters convert
 * into the parent's space and go through the local ones. Link only changes the tree, and callers
 * such as SetParent bring the active state up to date afterwards.
 */
#include "platform/engine/scene/Transform.h"

#include "core/Format.h"
#include "core/Text.h"
#include "platform/engine/objects/Fields.h"
#include "platform/engine/scene/GameObject.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace peldram {
namespace {

// An axis flattened to scale 0 has no inverse and gives 0: (6, 5, 2) by (2, 0, 4) is (3, 0, 0.5).
Vector3 DivideOrZero(Vector3 value, Vector3 by) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = by[axis] != 0 ? value[axis] / by[axis] : 0;
    return value;
}

float ToDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise just below zero must not read as a full turn.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
}

bool IsBelowDestruction(const Transform* parent) {
    return parent && (parent->gameObject().IsBeingDestroyed() || IsBelowDestruction(parent->Parent().Get()));
}

} // namespace

Quaternion EulerToQuaternion(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    // The rightmost turn applies first: z, then x, then y. QuaternionToEuler reads its matrix
    // cells for this order, so the two must change together.
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 QuaternionToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // glm indexes by column, then row, and for this order of turns the cell holds minus the sine
    // of x. Rounding can push it past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
    const float x = ToDegrees(std::asin(sinX));
    // Looking straight up or down, y and z turn about the same axis.
    if (std::abs(sinX) > 0.999999f)
        return {x, ToDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    // Each pair shares the factor cos x, which atan2 cancels. As asin stays within 90 degrees,
    // angles can come back in another form: (100, 0, 0) returns as about (80, 180, 180).
    return {x, ToDegrees(std::atan2(m[2][0], m[2][2])), ToDegrees(std::atan2(m[0][1], m[1][1]))};
}

const Type& Transform::StaticType() {
    static const Type type = Describe<Transform, Component>("CorvaneEngine.Transform")
                                 .With("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
                                 .With("rotation", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
                                 .With("scale", &Transform::LocalScale, &Transform::SetLocalScale)
                                 .Build();
    return type;
}

bool Transform::CanBeDestroyed() const {
    return gameObject().mDismantling;
}

void Transform::SetLocalPosition(Vector3 position) {
    if (std::exchange(mPosition, position) != position)
        Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == mRotation)
        return;
    // Repeated small turns would otherwise drift into a scale.
    mRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(mScale, scale) != scale)
        Invalidate();
}

void Transform::ResetLocal() {
    SetLocalPosition(Vector3(0));
    SetLocalRotation(Quaternion(1, 0, 0, 0));
    SetLocalScale(Vector3(1));
}

void Transform::Invalidate() {
    // Whatever is below a stale transform is stale too, because a rebuild refreshes the parents
    // first. The walk can stop here, and several changes between reads cost one walk.
    if (std::exchange(mStale, true))
        return;
    for (Transform* child : mChildren)
        child->Invalidate();
}

Quaternion Transform::Rotation() const {
    return mParent ? mParent->Rotation() * mRotation : mRotation;
}

Vector3 Transform::WorldScale() const {
    return mParent ? mParent->WorldScale() * mScale : mScale;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(mParent ? mParent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // For a unit quaternion the conjugate is the inverse.
    SetLocalRotation(mParent ? glm::conjugate(mParent->Rotation()) * rotation : rotation);
}

const Matrix4& Transform::LocalToWorld() const {
    if (std::exchange(mStale, false)) {
        Matrix4 local = glm::mat4_cast(mRotation);
        // Scaling the columns makes a point be scaled first, then rotated, then moved.
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= mScale[axis];
        local[3] = Vector4(mPosition, 1);
        mLocalToWorld = mParent ? mParent->LocalToWorld() * local : local;
        ++mWorldVersion;
    }
    return mLocalToWorld;
}

std::uint32_t Transform::WorldVersion() const {
    // Rebuilds first so that a pending change is counted; several changes between two reads raise
    // the version by one.
    LocalToWorld();
    return mWorldVersion;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Vector3(LocalToWorld() * Vector4(local, 1));
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    return Rotation() * local;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes the parents from the root down, then position, rotation and scale. Unrotated at
    // position x 1 and scale 2 without a parent, world x 5 gives (5 - 1) / 2 = 2.
    const Vector3 inParent = mParent ? mParent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(mRotation) * (inParent - mPosition), mScale);
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return glm::conjugate(Rotation()) * world;
}

bool Transform::SetParent(Handle<Transform> parent, bool keepWorldPlacement) {
    Transform* next = parent.Get();
    if (next == mParent)
        return true;
    // IsChildOf counts the transform itself, so this also refuses to make it its own parent.
    if (gameObject().IsBeingDestroyed() || (next && (next->IsChildOf(*this) || next->gameObject().IsBeingDestroyed())))
        return false;
    // An object may be rescued from a tree that is being destroyed, but not once part of it has had its last call.
    bool hasEnded = false;
    if (IsBelowDestruction(mParent)) {
        gameObject().VisitTree(true, [&](const GameObject& object) {
            for (const Component* component : object.Components())
                hasEnded |= component->mLife == Life::Ended;
        });
    }
    if (hasEnded)
        return false;

    if (keepWorldPlacement) {
        // Read before Link, which changes the chain they are worked out from.
        const Vector3 position = Position();
        const Quaternion rotation = Rotation();
        const Vector3 scale = WorldScale();
        Link(next);
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of 2 becomes 3.
        SetLocalScale(next ? DivideOrZero(scale, next->WorldScale()) : scale);
    } else {
        Link(next);
    }
    gameObject().RefreshActive();
    gameObject().CallTree([](Component& component) {
        if (component.mLife == Life::Created)
            component.Guarded([&] { component.OnParentChanged(); });
    });
    return true;
}

void Transform::Link(Transform* parent) {
    if (mParent)
        std::erase(mParent->mChildren, this);
    mParent = parent;
    if (mParent)
        mParent->mChildren.push_back(this);
    Invalidate();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsChildOf(ancestor));
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(Format("\"{0}\" has no child {1}", Name(), index));
    return *mChildren[index];
}

int Transform::SiblingIndex() const {
    return mParent ? static_cast<int>(std::ranges::find(mParent->mChildren, this) - mParent->mChildren.begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!mParent)
        return;
    std::vector<Transform*>& siblings = mParent->mChildren;
    std::erase(siblings, this);
    // The index counts without this one: moving A in A, B, C to 2 gives B, C, A. An index out of
    // range lands at the nearer end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Handle<Transform> Transform::Find(std::string_view path) {
    Transform* found = this;
    while (found && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            // Above the root this is null, which ends the loop with no result.
            found = found->mParent;
        } else if (name != ".") {
            const auto child = std::ranges::find(found->mChildren, name, &Transform::Name);
            found = child == found->mChildren.end() ? nullptr : *child;
        }
    }
    return found;
}

Handle<Transform> Transform::FindDescendant(std::string_view path) {
    // Unlike in Find, an empty path gives null, and "." and ".." are plain names.
    Transform* found = path.empty() ? nullptr : this;
    for (const std::string_view name : Split(path, '/')) {
        if (!found)
            break;
        const auto child = std::ranges::find(found->mChildren, name, &Transform::Name);
        found = child == found->mChildren.end() ? nullptr : *child;
    }
    return found;
}

} // namespace peldram
