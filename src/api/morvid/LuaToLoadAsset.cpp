// Morvid's functions for single assets.
#include "api/morvid/LuaToGameFunc.h"
#include "assets/AssetBundleManager.h"
#include "script/LuaRgsHelper.h"
#include "ui/scenes/SceneLoad.h"

namespace peldram {

using namespace LuaRgsHelper;

namespace {

// A raw file as a script value.
class RawAssetObject final : public PlainObject {
public:
    explicit RawAssetObject(RawAssetPtr asset) : mAsset(std::move(asset)) {}

    static const Type& StaticType() {
        static const Type type("RawAsset", nullptr);
        return type;
    }

    const Type& GetType() const override { return StaticType(); }
    std::string ToString() const override { return mAsset->name(); }

private:
    RawAssetPtr mAsset;
};

int LoadAsset(lua_State* L) {
    if (!CheckTypes<std::string, LuaFunction>(1))
        Raise("invalid arguments to method: LoadAsset");
    const Handle<Object> asset = SceneLoad::GetPreloadAsset(Get<std::string>(1));
    if (!asset)
        return 0;
    LuaState::PushTraceback(L);
    lua_pushvalue(L, 2);
    Put(asset);
    if (lua_pcall(L, 1, 0, -3) != 0)
        throw LuaScriptException(ErrorText(L));
    return 0;
}

// The engine unloads an asset by destroying it, whatever its source; the next load reads it anew.
void UnloadAsset(std::string_view name) {
    if (!name.empty())
        AssetBundleManager::DestroyAsset(AssetBundleManager::GetAsset(name));
}

int CacheAsset(lua_State*) {
    const LoadedAsset asset = AssetBundleManager::Cache(Get<std::string>(1));
    return asset.raw ? Put(std::make_shared<RawAssetObject>(asset.raw)) : Put(asset.object);
}

} // namespace

void LuaToGameFunc::AddAssetFunctions() {
    FunctionX("LoadAsset", LoadAsset);
    FunctionX("UnloadAsset", UnloadAsset);
    FunctionX("CacheAsset", CacheAsset);
}

} // namespace peldram
