/*
 * Connects a component to its module through a self table. Init looks up the module and fills the
 * table with the object, the component and the authored variables. Calls then go through
 * CallFunction, which passes the table as the first argument and does nothing while there is none.
 * Destruction calls the script, then the derived class, and only then lets go of the table.
 */
#include "script/LuaToVariables.h"

#include "core/Log.h"
#include "platform/engine/objects/Fields.h"
#include "platform/engine/objects/StaticObjects.h"
#include "platform/toolkit/controls/UIButton.h"
#include "platform/toolkit/controls/UIInputField.h"
#include "platform/toolkit/controls/UISlider.h"
#include "platform/toolkit/controls/UIToggle.h"
#include "platform/toolkit/text/UILabel.h"
#include "script/GlobalTimer.h"
#include "script/LuaTimerQueue.h"
#include "script/bridge/LuaRgsTableX.h"

namespace peldram {
namespace {

// Gives null for None and for values without a case, which ValueOf turns into an empty handle.
const Type* ComponentType(VexaScriptObject kind) {
    switch (kind) {
    case VexaScriptObject::Button:
        return &UIButton::StaticType();
    case VexaScriptObject::InputField:
        return &UIInputField::StaticType();
    case VexaScriptObject::Slider:
        return &UISlider::StaticType();
    case VexaScriptObject::FontString:
        return &UILabel::StaticType();
    case VexaScriptObject::CheckButton:
        return &UIToggle::StaticType();
    case VexaScriptObject::VexaTexture:
        // By name, because its folder builds on this one.
        return TypeRegistry::Find("VexaLazyTexture");
    default:
        return nullptr;
    }
}

Handle<Object> ValueOf(const LuaVariable& variable) {
    // The object itself needs no component lookup, and an unset one must not be dereferenced
    // below.
    if (variable.script == VexaScriptObject::GameObject || !variable.m_object)
        return variable.m_object;
    const Type* type = ComponentType(variable.script);
    return type ? variable.m_object->GetComponent(*type) : nullptr;
}

void ToLuaVarible(const std::vector<LuaVariable>& variables, const LuaRgsTableX& self) {
    for (const LuaVariable& variable : variables) {
        if (variable.m_name.starts_with("u_"))
            self.Add(variable.m_name, ValueOf(variable));
    }
}

} // namespace

const Type& LuaToVariables::StaticType() {
    static const Type type = Describe<LuaToVariables, Component>("LuaToVariables")
                                 .With("m_addon", &LuaToVariables::m_addon)
                                 .With("m_vars", &LuaToVariables::m_vars)
                                 .Build();
    return type;
}

void LuaToVariables::Init() {
    // The name is tested first, so a call made before m_addon is set does not use up the one
    // attempt. The flag is set before the module is looked up, so a failed lookup is not repeated.
    if (m_addon.empty() || std::exchange(m_ref_IsInit, true))
        return;
    mLuaModule = LuaToAddonMgr::GetModule(m_addon);
    if (!mLuaModule) {
        FWDebugUtil::LogError("failed init module [{0}] by [{1}]", m_addon, Name());
        return;
    }
    const LuaRgsTableX self;
    self.Add("gameObject", gameObject());
    self.Add("Component", this);
    ToLuaVarible(m_vars, self);
    m_ref_self = self;
}

void LuaToVariables::CallOnEvent(std::string_view eventName, const HostValues& args) {
    // The event's name goes ahead of its arguments: "Hit" with 1 and 2 arrives as OnEvent(self,
    // "Hit", 1, 2).
    HostValues values{std::string(eventName)};
    values.insert(values.end(), args.begin(), args.end());
    CallFunction("OnEvent", values);
}

void LuaToVariables::CallFunction(std::string_view function, const HostValues& args) {
    // Init stores the self table only once mLuaModule is set, so this test also covers the
    // dereference.
    if (m_ref_self)
        LuaToAddonMgr::CallModuleFunction(*mLuaModule, m_ref_self, function, args);
}

void LuaToVariables::OnDestroyed() {
    if (m_addon.empty())
        return;
    // Reached both after a failed lookup and when Init never ran.
    if (!mLuaModule) {
        FWDebugUtil::LogError("failed OnDestroy module [{0}] by [{1}]", m_addon, Name());
        return;
    }
    CallFunction("OnDestroy");
    OnUnbinding();
    // Last, because both calls above may still use the self table, and CallFunction does nothing
    // without it.
    m_ref_self.Dispose();
}

void RegisterScriptTypes() {
    TypeRegistry::Add<GlobalTimer, LuaTimerQueue, LuaToVariables>();
    StaticProperties::Add("GameMod.GlobalTimer", {HandleProperty("instance", GlobalTimer::instance)});
}

} // namespace peldram
