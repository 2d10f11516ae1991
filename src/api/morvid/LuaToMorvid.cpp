/*
 * Fills one script table with functions over the engine's current settings and with constants. A
 * function looks its settings object up at each call and so follows later changes, while a
 * constant is read once, during Register, and stays as it was. The two metamethods let scripts use
 * pairs of getter and setter, kept in a metatable, as if they were fields. The Add steps write to
 * the table that Register has opened, so they work only from there.
 */
#include "api/morvid/LuaToMorvid.h"

#include "assets/AssetBundleUri.h"
#include "core/Log.h"
#include "core/Text.h"
#include "core/settings/GameGlobal.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/graphics/Graphics.h"
#include "script/LuaRgsHelper.h"
#include "tables/GameDefine.h"
#include "tables/MBLocalization.h"
#include "update/GameAppVers.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace peldram {

using namespace LuaRgsHelper;

namespace {

// Pushes what the metatable of argument 1 has under argument 2. False, with nothing pushed, without a metatable.
bool PushPropertyEntry(lua_State* L) {
    if (!lua_getmetatable(L, 1)) {
        FWDebugUtil::LogError("failed get Morvid metatable");
        return false;
    }
    lua_pushvalue(L, 2);
    // A raw read, so that a missing name gives nil here and does not set off the metatable's own
    // __index.
    lua_rawget(L, -2);
    return true;
}

// With these two in a metatable, each of its pairs {getter, setter} is a property.
int ReadProperty(lua_State* L) {
    lua_settop(L, 2);
    if (!PushPropertyEntry(L) || !IsTable(-1))
        return PutNil();
    // With self, key, metatable and pair on the stack this is 4. A getter that returns one value
    // leaves 5, and that value is the result; one that returns nothing leaves 4, and the script
    // gets nil.
    const int top = lua_gettop(L);
    lua_rawgeti(L, -1, 1);
    lua_pushvalue(L, 1);
    lua_call(L, 1, LUA_MULTRET);
    return lua_gettop(L) > top ? 1 : PutNil();
}

int WriteProperty(lua_State* L) {
    constexpr int kArgumentCount = 3;
    lua_settop(L, kArgumentCount);
    if (!PushPropertyEntry(L))
        return 0;
    // Nil means that the name is unknown, and any other value that is no pair is a constant.
    // Either way the write is logged and dropped, and the script runs on.
    if (!IsTable(-1)) {
        FWDebugUtil::LogError(IsNil(-1) ? "bad Morvid property name : {0}" : "write to Morvid constant : {0}",
                              Get<std::string_view>(2));
        return 0;
    }
    lua_rawgeti(L, -1, 2);
    // The setter gets the table, the name and the value, so it finds the new value as its third
    // argument.
    for (int index = 1; index <= kArgumentCount; ++index)
        lua_pushvalue(L, index);
    lua_call(L, kArgumentCount, 0);
    return 0;
}

template <class Owner, class T>
auto Getter(T Owner::*setting) {
    return [setting] { return Owner::Current().*setting; };
}

template <class Owner, class T>
auto Setter(T Owner::*setting) {
    return [setting](const T& value) { Owner::Current().*setting = value; };
}

void SetL10nName(const std::string& zone) {
    if (MBLocalization::instance)
        MBLocalization::instance->RetryLoad(zone);
}

void SetLetterBoxSize(std::optional<std::string_view> sizes) {
    if (!sizes)
        throw std::invalid_argument("SetLetterBoxSize needs a text of the form \"width*height\"");
    std::vector<float> size;
    // "750*1334" gives {750, 1334} and "750*x" gives {750, 0}, since a part that is no number
    // counts as 0.
    for (const std::string_view part : Split(*sizes, '*')) {
        // "inf" and "nan" are no decimal numbers, and no size either.
        const std::optional<float> number = ParseNumber<float>(part);
        size.push_back(number && std::isfinite(*number) ? *number : 0);
    }
    // Leaves two numbers whatever the text held: "750" is filled up to {750, 0} and "1*2*3" is cut
    // to {1, 2}.
    size.resize(2);
    GameDefine::Current().clickSize = std::move(size);
}

std::optional<std::string> GetPrivacyUrl(const std::string& key) {
    const nlohmann::ordered_json* routes = GameAppVers::Current().mRouteCfg;
    if (!routes)
        return std::nullopt;
    const auto value = routes->find(key);
    // A key whose value is JSON null counts as absent, and find also gives end() when the JSON is
    // no object, so each of these yields no URL.
    if (value == routes->end() || value->is_null())
        return std::nullopt;
    return GameAppVers::AsString(*value);
}

void AddFunctions() {
    FunctionX("__index", ReadProperty);
    FunctionX("__newindex", WriteProperty);
    FunctionX("GetNoADS", Getter(&GameGlobal::NoADS));
    FunctionX("SetNoADS", Setter(&GameGlobal::NoADS));
    FunctionX("GetIsEEA", Getter(&GameGlobal::IsEEA));
    // A number, not a flag: Lua takes 0 as true in a condition, so scripts have to compare it with
    // 0.
    FunctionX("GetIsEditor", [] { return 0; });
    FunctionX("GetTestADS", Getter(&GameGlobal::TestADS));
    FunctionX("SetTestADS", Setter(&GameGlobal::TestADS));
    FunctionX("SetFPS", Setter(&GameGlobal::FPS));
    FunctionX("GetFPS", Getter(&GameGlobal::FPS));
    FunctionX("SetL10nName", SetL10nName);
    FunctionX("GetOptIP", Getter(&GameGlobal::OptIP));
    FunctionX("SetOptIP", Setter(&GameGlobal::OptIP));
    FunctionX("GetSwitchMusic", Getter(&GameGlobal::SwitchMusic));
    FunctionX("SetSwitchMusic", Setter(&GameGlobal::SwitchMusic));
    FunctionX("SetLetterBoxSize", SetLetterBoxSize);
    FunctionX("SetGoldInit", Setter(&GameDefine::goldinit));
    FunctionX("SetGoldDaily", Setter(&GameDefine::golddaily));
    FunctionX("SetGoldAds", Setter(&GameDefine::goldads));
    FunctionX("SetTapOffset", Setter(&GameDefine::tapOffset));
    FunctionX("SetDragForce", Setter(&GameDefine::dragforce));
    FunctionX("GetDragForce", Getter(&GameDefine::dragforce));
    FunctionX("GetPrivacyUrl", GetPrivacyUrl);
}

// The open table has to be on top of the stack: name and value go above it, which puts it at -3.
// The raw write takes both off again and does not call __newindex.
void Constant(const char* name, const auto& value) {
    Put(name, value);
    lua_rawset(State(), -3);
}

void AddApplicationConstants() {
    Constant("dataPath", AssetBundleUri::persistentDataPath() + "/");
    Constant("platform", AssetBundleUri::m_app_platform);
    Constant("appSign", AssetBundleUri::m_app_sign);
    Constant("appMaker", AssetBundleUri::m_app_maker);
    Constant("GameUseful", "Recording");
}

void AddGraphicsConstants() {
    const GraphicsDevice& graphics = Graphics::Current().device;
    Constant("ScreenWidth", Screen::Width());
    Constant("ScreenHeight", Screen::Height());
    Constant("ScreenDpi", FormatValue(Screen::Dpi()));
    Constant("GLName", graphics.name);
    Constant("GLType", graphics.isOpenGl ? 1 : 0);
    Constant("GLVendor", graphics.vendor);
    Constant("GLVersion", graphics.version);
    Constant("GLMultiThreaded", false);
    Constant("maxTextureSize", graphics.maxTextureSize);
    // Neither renderer can find these out.
    for (const char* unknown : {"GLID", "GLVendorID", "GLMemorySize", "GLShaderLevel"})
        Constant(unknown, 0);
}

void AddDeviceConstants() {
    const DeviceInfo& device = SystemInfo::Device();
    Constant("deviceName", device.name);
    Constant("deviceType", static_cast<int>(device.type));
    Constant("DeviceId", device.uniqueIdentifier);
    Constant("SystemSoftware", device.operatingSystem);
    Constant("ProcessorCount", device.processorCount);
    Constant("ProcessorFrequency", device.processorMegahertz);
    Constant("ProcessorType", device.processorType);
    Constant("MemorySize", device.memorySize);
}

} // namespace

void LuaToMorvid::Register() {
    // The table stays open as long as this variable lives; without a name it would close before
    // the first function was added.
    const auto scope = RgsM("Morvid.CONST");
    AddFunctions();
    AddApplicationConstants();
    AddGraphicsConstants();
    AddDeviceConstants();
}

} // namespace peldram
