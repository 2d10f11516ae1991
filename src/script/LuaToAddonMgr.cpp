/*
 * Owns the script state and loads modules into it on demand. Init starts the state, registers the
 * host libraries, turns the module list into records and loads the core module; other modules wait
 * until GetModule first asks for them. GetModule makes the module's global table, then runs its
 * files with that table as their environment. Unload drops the records and globals but keeps the
 * state, so a later Init only loads the modules again; DestroyRefIndex closes the state itself.
 * The static m_L is shared by nearly all of this and must be set before anything is pushed.
 */
#include "script/LuaToAddonMgr.h"

#include "assets/AssetBundleManager.h"
#include "core/Log.h"
#include "core/ScopeExit.h"
#include "core/Text.h"
#include "core/TinyPerf.h"
#include "platform/binding/Metatables.h"
#include "platform/engine/Time.h"
#include "script/GlobalTimer.h"
#include "script/LuaGlobalEvent.h"
#include "script/LuaRgsHelper.h"
#include "script/LuaToAddon.h"
#include "script/LuaToLoadAddon.h"

namespace peldram {

using namespace LuaRgsHelper;

namespace {

// Indexes count from 0, as in the host: with a length of 3, keys 0 to 2 give elements and 3 raises
// an error. A key that is no number gives the length for "Length" and nil for other names.
int PushArrayMember(lua_State* L) {
    const auto* array = dynamic_cast<const HostArray*>(Weak::GetObject(1).plain);
    if (!array)
        Raise("Trying to index an invalid Array reference");
    const int length = static_cast<int>(array->Length());
    if (lua_type(L, 2) != LUA_TNUMBER)
        return Get<std::string_view>(2) == "Length" ? Put(length) : PutNil();
    const int index = Get<int>(2);
    if (index < 0 || index >= length)
        Raise(Format("array index out of bounds: {0} {1}", index, length));
    array->PushElement(L, index);
    return 1;
}

int IndexArray(lua_State* L) {
    const SafeCall::GuardL guard(L);
    return Guarded(L, "IndexArray", [L] { return PushArrayMember(L); });
}

void InstallArrayClass(lua_State* L) {
    const StackGuard guard(L);
    PushTypeMetatable(L, HostArray::StaticType());
    InstallClassHandlers(L);
    // Set after the class handlers, so that this __index is the one that stays.
    lua_pushcfunction(L, IndexArray);
    lua_setfield(L, -2, "__index");
}

void RunModuleFile(const AddonStruct& module, const std::string& file) {
    lua_State* L = State();
    const StackGuard guard(L);
    LuaState::PushTraceback(L);
    if (!LuaToAddonMgr::LoadRawFile(file, ".bytes")) {
        FWDebugUtil::LogError("[LuaToAdodnMgr] failed load file {0} in module {1}", LuaToAddonMgr::DescribeFile(file),
                              module.m_Name);
        return;
    }
    // With the module's table as its environment, a global that the file defines becomes a field
    // of the module.
    module.m_Ref_Module.Push(L);
    lua_setfenv(L, -2);
    // The traceback handler lies right below the chunk, and there are no arguments, hence -2.
    if (lua_pcall(L, 0, 0, -2) != 0) {
        FWDebugUtil::LogError("[LuaToAdodnMgr] failed call file {0} in module {1}, err :\n{2}",
                              LuaToAddonMgr::DescribeFile(file), module.m_Name, ErrorText(L));
    }
}

} // namespace

LuaToAddonMgr::LuaToAddonMgr(std::vector<HostLibrary> libraries)
    : mLibraries(std::move(libraries)), mEvents(std::make_unique<LuaGlobalEvent>()) {}

LuaToAddonMgr::~LuaToAddonMgr() {
    DestroyRefIndex();
}

void LuaToAddonMgr::DestroyRefIndex() {
    // In this order, because closing runs the scripts' finalizers, which may still call host functions.
    Current().mBaseState.reset();
    m_L = nullptr;
}

void LuaToAddonMgr::Init(GameObject& owner) {
    LuaToAddonMgr& self = Current();
    if (!self.mBaseState)
        self.Start();
    else if (!self._isUnload)
        return;
    self.LoadCoreModule(owner);
}

bool LuaToAddonMgr::IsInit() {
    return TryCurrent() && Current().mBaseState;
}

void LuaToAddonMgr::Start() {
    {
        const TinyPerf timer("LuaState start");
        mBaseState = std::make_unique<LuaState>();
    }
    m_L = mBaseState->Main();
    mBaseState->SetFileReader(ReadLuaFile);

    // One metatable, { __index = globals }, serves the module tables: a name that a module lacks
    // is read from the globals, while an assignment stays in the module.
    lua_createtable(m_L, 0, 1);
    lua_pushvalue(m_L, LUA_GLOBALSINDEX);
    lua_setfield(m_L, -2, "__index");
    m_ref_G_metatable = LuaRef::Pop(m_L);

    InstallArrayClass(m_L);
    InjectLibToLua();
}

void LuaToAddonMgr::InjectLibToLua() const {
    for (const HostLibrary registerLibrary : mLibraries)
        KeepingStack(m_L, registerLibrary);
}

void LuaToAddonMgr::LoadCoreModule(GameObject& owner) {
    _isUnload = false;
    for (const AddonMetaData& entry : LuaToAddon::LoadModules()) {
        // AddModule keeps an existing record, so the old one has to go first. If the list names a
        // module twice, the later entry therefore wins.
        mAddons.erase(entry.m_Name);
        AddModule(entry);
    }
    if (!GlobalTimer::instance || GlobalTimer::instance->IsUnloaded())
        owner.AddComponent<GlobalTimer>();
    // The watcher copies the module list when it is constructed, so the records must exist by now.
    if (!mWatcher)
        mWatcher = std::make_unique<LuaToLoadAddon>();
    if (!GetModule("lua_core"))
        FWDebugUtil::LogError("failed load lua_core");
}

void LuaToAddonMgr::Unload() {
    LuaToAddonMgr& self = Current();
    self._isUnload = true;
    // The map is emptied before the loop, so lookups no longer find a module whose global is being
    // removed.
    for (const auto& [name, module] : std::exchange(self.mAddons, {})) {
        if (!module->m_Ref_Module)
            continue;
        // Only the first part of the name is a global: for "a.b.c" this clears "a", and with it
        // everything below.
        Put(Split(name, '.').front());
        PutNil();
        lua_rawset(m_L, LUA_GLOBALSINDEX);
    }
}

std::optional<std::string> LuaToAddonMgr::ReadLuaFile(std::string_view name) {
    constexpr std::string_view kExtension = ".lua";
    // The extension must go before the dots are replaced, or it would turn into a folder:
    // "ui.main.lua" becomes "ui.main" and is read from "lua/skiff/ui/main".
    if (EndsWithIgnoreCase(name, kExtension))
        name.remove_suffix(kExtension.size());
    return AssetBundleManager::ABLoadBytes("lua/skiff/" + ReplaceAll(name, ".", "/"), ".bytes");
}

LuaToAddonMgr::Module LuaToAddonMgr::FindModule(std::string_view name) {
    const auto found = Current().mAddons.find(name);
    return found != Current().mAddons.end() ? found->second : nullptr;
}

std::vector<LuaToAddonMgr::Module> LuaToAddonMgr::Modules() {
    std::vector<Module> modules;
    for (const auto& [name, module] : Current().mAddons)
        modules.push_back(module);
    return modules;
}

// A record that already exists is left as it is, with its table, load state and old file list.
void LuaToAddonMgr::AddModule(const AddonMetaData& entry) {
    Current().mAddons.emplace(entry.m_Name, std::make_shared<AddonStruct>(AddonStruct{entry.m_Name, entry.m_Files}));
}

LuaToAddonMgr::Module LuaToAddonMgr::GetModule(std::string_view name) {
    const Module module = FindModule(name);
    if (!module)
        return nullptr;
    // A module that has its table is loaded, or is asking for itself while it loads.
    if (module->m_LoadState == AddonStruct::State::None && !module->m_Ref_Module) {
        if (Current().MakeModuleTable(*module))
            LoadModuleScript(*module);
        else
            module->m_LoadState = AddonStruct::State::Failed;
    }
    // A module that is asked for while its files run is still in state None but has its table, so
    // the caller gets it half filled. This lets two modules that use each other load. Failed is
    // final for a record: later calls return null without another try.
    return module->m_LoadState == AddonStruct::State::Failed ? nullptr : module;
}

bool LuaToAddonMgr::MakeModuleTable(AddonStruct& module) {
    const auto prepareNewTable = [this] {
        lua_pushvalue(m_L, -1);
        lua_setfield(m_L, -2, "_M");
        m_ref_G_metatable.Push(m_L);
        lua_setmetatable(m_L, -2);
    };
    if (!PushGlobalPath(m_L, module.m_Name, prepareNewTable))
        return false;
    // Numbered before the files run, so a module comes before those it pulls in: if the first
    // module asks for a second while loading, they get 1 and 2.
    module.m_Index = ++mRefAddonIndex;
    module.m_Ref_Module = LuaRef::Pop(m_L);
    return true;
}

void LuaToAddonMgr::LoadModuleScript(AddonStruct& module) {
    if (!module.m_Ref_Module || module.m_IsRunning)
        return;
    // Taken before the files are read, so that a file saved during the run is newer than this time
    // and still counts as modified.
    module.m_Time = Time::WallClock();
    {
        // Keeps a file from starting its own module over again while it runs; the scope exit
        // clears the flag even when an exception leaves the loop.
        module.m_IsRunning = true;
        const ScopeExit done([&] { module.m_IsRunning = false; });
        for (const std::string& file : module.m_Files)
            RunModuleFile(module, file);
    }
    // Set even when a file has failed. The watcher looks only at loaded modules, so this is what
    // lets a corrected file be run again.
    module.m_LoadState = AddonStruct::State::Loaded;
    // Calls a copy, so the callback may replace AddonLoadedCallback while it runs.
    if (const auto callback = Current().AddonLoadedCallback)
        callback(module.m_Name);
}

bool LuaToAddonMgr::LoadRawFile(std::string_view file, std::string_view extension) {
    const RawData raw = AssetBundleManager::ABLoadRaw(file, extension);
    if (!raw.valid()) {
        FWDebugUtil::LogError("AssetBundleManager.ABLoadRaw : failed open file {0}", file);
        return false;
    }
    // Shortens the chunk name that script errors show: "lua/src/ui/main" becomes "ui/main.bytes".
    // The prefix is cut by length, so names are expected to start with it.
    constexpr std::size_t kFolderLength = std::string_view("lua/src/").size();
    if (file.size() >= kFolderLength)
        file.remove_prefix(kFolderLength);
    return LoadBuffer(raw.View(), std::string(file).append(extension));
}

std::string LuaToAddonMgr::DescribeFile(std::string_view file) {
    const std::optional<std::string> path = AssetBundleManager::OverridePath(file, ".bytes");
    return path ? Format("{0} (from the override folder: {1})", file, *path) : std::string(file);
}

bool LuaToAddonMgr::LoadBuffer(std::string_view bytes, const std::string& chunkName) {
    if (LoadChunk(m_L, bytes, chunkName))
        return true;
    // The text is copied before the pop, after which the script string may be collected.
    const std::string error = ErrorText(m_L);
    lua_pop(m_L, 1);
    FWDebugUtil::LogError("LuaToAddonMgr.LoadBuffer : failed load file {0}, err :\n{1}", chunkName, error);
    return false;
}

const Type* LuaToAddonMgr::GetType(std::string_view name) {
    if (const Type* type = TypeRegistry::Find(name))
        return type;
    // "Game.UI.Panel" is looked up again as "Panel". Without a dot, rfind gives npos, npos + 1
    // wraps to 0, and the whole name is tried once more.
    return TypeRegistry::Find(name.substr(name.rfind('.') + 1));
}

} // namespace peldram
