// Binds a scene object to a script module. The module's functions OnLoad, OnEvent and OnDestroy, each optional, get a
// self table that holds the object, this component and the authored variables.
#pragma once

#include "platform/engine/scene/GameObject.h"
#include "script/bridge/HostValue.h"

#include <span>
#include <string>
#include <vector>

namespace peldram {

struct AddonStruct;

// What a variable takes from its scene object.
enum class VexaScriptObject : std::uint8_t {
    None = 0,
    Button = 1,
    InputField = 2,
    Slider = 3,
    FontString = 4,
    CheckButton = 6,
    VexaTexture = 9,
    GameObject = 10,
};

template <>
struct EnumNames<VexaScriptObject> {
    using Kind = VexaScriptObject;
    static constexpr std::pair<std::string_view, Kind> kNames[] = {
        {"None", Kind::None},
        {"Button", Kind::Button},
        {"InputField", Kind::InputField},
        {"Slider", Kind::Slider},
        {"FontString", Kind::FontString},
        {"CheckButton", Kind::CheckButton},
        {"VexaTexture", Kind::VexaTexture},
        {"GameObject", Kind::GameObject},
    };
};

struct LuaVariable {
    void VisitFields(auto visit) {
        visit("script", script);
        visit("m_name", m_name);
        visit("m_object", m_object);
    }

    VexaScriptObject script = VexaScriptObject::None;
    // Only names that begin with "u_" reach the self table.
    std::string m_name;
    Handle<GameObject> m_object;
};

class LuaToVariables : public Component {
public:
    PELDRAM_TYPE

    // Loads the module and builds the self table. Only the first call does anything.
    void Init();
    void CallOnLoadFunction() { CallFunction("OnLoad"); }
    void CallOnEvent(std::string_view eventName, const HostValues& args = {});
    // Calls function(self, args...) of the module, if it is bound and has one.
    void CallFunction(std::string_view function, const HostValues& args = {});

    bool IsBound() const { return mLuaModule != nullptr; }
    // Empty until it is bound, and again once it is destroyed.
    const LuaRef& Self() const { return m_ref_self; }

    // The module's name; empty for no binding.
    std::string m_addon;
    std::vector<LuaVariable> m_vars;

protected:
    void OnDestroyed() override;
    // Runs after the module's OnDestroy, while there still is a self table.
    virtual void OnUnbinding() {}

private:
    std::shared_ptr<AddonStruct> mLuaModule;
    LuaRef m_ref_self;
    bool m_ref_IsInit = false;
};

// Makes the components of this folder known to templates and scripts.
void RegisterScriptTypes();

} // namespace peldram
