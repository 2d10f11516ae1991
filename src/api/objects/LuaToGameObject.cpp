/*
 * Builds the script class of scene objects out of small functions that are bound by name. Register
 * closes the base class, opens this one and lets each group add its members, the animator and
 * tween groups included. The functions take typed parameters and leave the conversion from script
 * values to the binding. A child, parent or component that is not found comes back as null,
 * whereas a missing type or a failed spawn is an error.
 */
#include "api/objects/LuaToGameObject.h"

#include "api/objects/Rotate2DComponent.h"
#include "api/objects/UpdateComponent.h"
#include "assets/pools/PrefabManager.h"
#include "script/LuaRgsHelper.h"
#include "script/LuaToVariables.h"
#include "ui/bindings/LuaToControls.h"
#include "ui/bindings/LuaToSceneObject.h"
#include "ui/bindings/LuaToScriptObject.h"
#include "ui/bindings/LuaToVexa.h"
#include "ui/bindings/LuaToWidgets.h"

namespace peldram {

using namespace LuaRgsHelper;

namespace {

GameObject* ObjectOf(Handle<Transform> transform) {
    return transform ? &transform->gameObject() : nullptr;
}

// Counts from 0: with three children, 2 is the last and 3 gives null.
GameObject* GetChild(Transform& self, int index) {
    return index < self.ChildCount() ? &self.GetChild(index).gameObject() : nullptr;
}

// Before the pools have started there is nothing to spawn from, as for a template that does not exist.
Handle<GameObject> AddChild(GameObject& self, const std::string& path) {
    const Handle<GameObject> child =
        PrefabManager::objectsPool() ? PrefabPoolExtensions::SpawnGameObject(self, path) : nullptr;
    // Both failures end as a script error, so a returned child is never empty.
    if (!child)
        Raise("invalid arguments to method: GO_AddChild");
    return child;
}

// Null is ignored, which lets DestroyChild pass on a missing child without a test of its own.
void DestroySelf(GameObject* self) {
    if (self)
        PrefabPoolExtensions::GreenRecycle(self);
}

void DestroyChild(Transform& self, int index) {
    // GetChild tests only the upper end, so a negative index is stopped here.
    if (index >= 0)
        DestroySelf(GetChild(self, index));
}

void AddHierarchyMembers() {
    FunctionX("GO_Find", [](Transform& self, std::string_view path) { return ObjectOf(self.FindDescendant(path)); });
    FunctionX("GO_DestroySelf", DestroySelf);
    FunctionX("GO_GetChild", GetChild);
    FunctionX("GO_AddChild", AddChild);
    FunctionX("GO_DestroyChild", DestroyChild);
    PropertyX(
        "GO_active", [](GameObject& self) { return self.IsActiveSelf(); },
        [](GameObject& self, bool active) { self.SetActive(active); });
    PropertyX(
        "GO_parent", [](Transform& self) { return ObjectOf(self.Parent()); },
        [](Transform& self, Transform* parent) { self.SetParent(parent); });
    PropertyX(
        "GO_childCount", [](Transform& self) { return self.ChildCount(); }, nullptr);
}

// (2, 2) on a scale of (1, 1, 5) gives (2, 2, 5): a z left out keeps the present one.
void SetScale(Transform& self, float x, float y, std::optional<float> z) {
    self.SetLocalScale({x, y, z.value_or(self.LocalScale().z)});
}

auto GetScale(Transform& self) {
    const Vector3 scale = self.LocalScale();
    return std::tuple(scale.x, scale.y, scale.z);
}

// Adds to the present rotation: two calls with 30 turn the object by 60. Multiplying on the right
// turns it about its own z axis.
void RotateDegree(Transform& self, float angle) {
    self.SetLocalRotation(self.LocalRotation() * EulerToQuaternion({0, 0, angle}));
}

// Mode 1 only subtracts the position; any other also undoes rotation and scale. For an unparented,
// unrotated object at (10, 0, 0) with scale 2, the point (15, 0, 0) gives an x of 5 in mode 1, and
// otherwise 2.5, rounded up to 3. Rounding goes upward below zero too, so -2.5 becomes -2.
Vector3 WorldPointToLocal(Transform& self, Vector3 point, int mode) {
    constexpr int kOffsetOnly = 1;
    const Vector3 local = mode == kOffsetOnly ? point - self.Position() : self.InverseTransformPoint(point);
    return {CeilToInt(local.x), CeilToInt(local.y), CeilToInt(local.z)};
}

void AddPlacementMembers() {
    FunctionX("GO_SetPosition", LuaToSceneObject::GO_SetPosition);
    FunctionX("GO_GetPosition", LuaToSceneObject::GO_GetPosition);
    FunctionX("GO_SetScale", SetScale);
    FunctionX("GO_GetScale", GetScale);
    FunctionX("GO_RotateDegree", RotateDegree);
    FunctionX("GO_WorldPointToLocal", WorldPointToLocal);
    PropertyX(
        "GO_worldPoint", [](Transform& self) { return self.Position(); },
        [](Transform& self, Vector3 point) { self.SetPosition(point); });
}

// Keeps two cases apart: no type is a mistake in the script and throws, while an object that lacks
// the component gives an empty handle.
Handle<Component> ComponentOfType(const GameObject& object, const Type* type) {
    if (!type)
        throw std::invalid_argument("a component goes by its type's name, such as \"UIPanel\"");
    return object.GetComponent(*type);
}

Handle<Component> FindComponent(GameObject& self, const Type* type) {
    // The child is settled first, so without a target the result is null and the type is not
    // checked.
    const GameObject* target = LuaToSceneObject::SelectChild(self, 3);
    return target ? ComponentOfType(*target, type) : nullptr;
}

void EnableComponent(GameObject& self, const Type* type, bool enabled) {
    const Handle<Component> component = ComponentOfType(self, type);
    if (component && !component.As<Transform>())
        component->SetEnabled(enabled);
}

void DeleteComponent(GameObject& self, const Type* type, bool immediate) {
    const Handle<Component> component = ComponentOfType(self, type);
    if (component && immediate)
        component->DestroyImmediate();
    else if (component)
        component->Destroy();
}

LuaRef GetSelfTable(GameObject& self) {
    const Handle<LuaToVariables> binding = self.GetComponent<LuaToVariables>();
    return binding ? binding->Self() : LuaRef();
}

void SetOnUpdate(GameObject& self, const LuaFunction& function) {
    // Replaces the function set before; they do not add up.
    UpdateComponent::CheckArg(self)->fnUpdate = function;
}

// A null in place of a getter or setter leaves that side out: GO_self can only be read and
// GO_onUpdate only set.
void AddComponentMembers() {
    FunctionX("GO_GetComponent", FindComponent);
    FunctionX("GO_EnableComponent", EnableComponent);
    FunctionX("GO_DeleteComponent", DeleteComponent);
    PropertyX("GO_self", GetSelfTable, nullptr);
    LuaToSceneObject::AddIndexProperty();
    PropertyX("GO_onUpdate", nullptr, SetOnUpdate);
}

void AddWidgetMembers() {
    FunctionX("GO_SetScript", LuaToScriptObject::SetScript);
    FunctionX("GO_RemoveScript", LuaToScriptObject::RemoveScript);
    FunctionX("GO_SetSortedBehavior", LuaToVexa::SetSortedBehavior);
    FunctionX("GO_GetVexaLazyTexture", LuaToSceneObject::GetVexaLazyTexture);
    FunctionX("GO_GetFontString", LuaToSceneObject::GetFontString);
    FunctionX("GO_GetVexaTexture", LuaToSceneObject::GetTexture);
    FunctionX("GO_GetVexaSlider", LuaToSceneObject::GetSlider);
    FunctionX("GO_VexaClickEnable", LuaToInteractable::Enable);
    FunctionX("GO_VexaClickDisable", LuaToInteractable::Disable);
    FunctionX("GO_SetVexaGrayscale", LuaToVexaLazyTexture::SetVexaGrayscale);
    LuaToSceneObject::AddDepthProperty();
}

} // namespace

void LuaToGameObject::Register() {
    { const auto base = RgsClass<Object>("CorvaneEngine.Object"); }
    // Object is registered and closed first, since this class refers to it as its base. The groups
    // add to the class opened here, so this variable has to outlive their calls.
    const auto scope = RgsClass<GameObject, Object>("CorvaneEngine.GameObject");
    AddHierarchyMembers();
    AddPlacementMembers();
    AddComponentMembers();
    AddWidgetMembers();
    AddAnimatorFunctions();
    AddTweenFunctions();
}

// A component type added to this folder has to be listed here too before scripts can know it.
void RegisterApiTypes() {
    TypeRegistry::Add<Rotate2DComponent, UpdateComponent>();
}

} // namespace peldram
