// The owner of the game's Lua state and of its modules. A module is a table at a dotted global path whose files run,
// with that table as their globals, the first time anything asks for it.
#pragma once

#include "core/Service.h"
#include "script/bridge/HostValue.h"
#include "script/bridge/SafeCall.h"
#include "script/bridge/Weak.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace peldram {

class GameObject;
class LuaGlobalEvent;
class LuaState;
class LuaToLoadAddon;
class StackGuard;
struct AddonMetaData;

struct AddonStruct {
    // Failed: a part of the name is taken by a global that is no table.
    enum class State { None, Loaded, Failed };

    // Calls the module's function of that name, if it has one.
    void Call(std::string_view function, std::span<const HostValue> args = {}) const;

    std::string m_Name;
    std::vector<std::string> m_Files;
    LuaRef m_Ref_Module;
    // The place in load order, from 1.
    int m_Index = 0;
    // When the files last ran.
    std::chrono::system_clock::time_point m_Time;
    State m_LoadState = State::None;
    bool m_IsRunning = false;
};

class LuaToAddonMgr : public Service<LuaToAddonMgr> {
public:
    using HostLibrary = void (*)();
    // Bound components keep their module's record, whatever becomes of the list.
    using Module = std::shared_ptr<AddonStruct>;

    // The libraries are registered in this order.
    explicit LuaToAddonMgr(std::vector<HostLibrary> libraries);
    ~LuaToAddonMgr();

    // The state that registration, conversion and calls work on: null before Init, then the main thread, except that
    // it is the caller's thread while a host function runs.
    static constinit inline lua_State* m_L = nullptr;

    // Makes the state, reads the module list and loads "lua_core"; the script timers run on `owner`. Throws for a
    // malformed list. A second call does nothing, unless the modules have been unloaded.
    static void Init(GameObject& owner);
    static bool IsInit();
    // Forgets every module, and removes the globals that hold them.
    static void Unload();
    static bool IsUnload() { return Current()._isUnload; }
    // Lets go of the state and of everything the host holds in it. Never from inside a script.
    static void DestroyRefIndex();

    // What `require` reads: "lua/skiff/" and the name, with slashes for its dots.
    static std::optional<std::string> ReadLuaFile(std::string_view name);

    // Null for an unlisted name. Loads nothing.
    static Module FindModule(std::string_view name);
    static std::vector<Module> Modules();
    // Adds a record for a name that has none.
    static void AddModule(const AddonMetaData& entry);
    // Loads the module on first use. Null when it is not listed or has failed.
    static Module GetModule(std::string_view name);
    // Runs the files of a module whose table exists; one that fails is logged and does not stop the others.
    static void LoadModuleScript(AddonStruct& module);
    // These leave the compiled chunk on the stack, or log why not and return false.
    static bool LoadRawFile(std::string_view file, std::string_view extension);
    // A script file's name for an error line, which says so when the file is the developer's override of it: a
    // mistake there is easily taken for one in the packaged file.
    static std::string DescribeFile(std::string_view file);
    static bool LoadBuffer(std::string_view bytes, const std::string& chunkName);

    // A call check pushes the traceback handler and the function, or nothing when it returns false. The first form
    // takes the place of a table and a key on the stack; the form by module name logs what is missing.
    static bool CallCheck();
    static bool CallCheck(const AddonStruct& module, std::string_view function, bool logMissing = false);
    static bool CallCheck(std::string_view module, std::string_view function);
    static bool CallCheckGlobal(std::string_view function);
    // Pushes the values and returns their count.
    static int ReadyCall(std::span<const HostValue> args);
    // Calls what a check has pushed and leaves only the results; after a failure, which is logged, not even those.
    static bool CallFunction(int argCount, int resultCount = 0);
    static bool CallFunction(std::span<const HostValue> args, int resultCount = 0);
    static void Call(std::string_view module, std::string_view function, const HostValues& args = {});
    // Calls function(self, args...), if the module has it.
    static void CallModuleFunction(const AddonStruct& module, const LuaRef& self, std::string_view function,
                                   std::span<const HostValue> args = {});

    // A full cycle of the collector. A finalizer that fails is logged.
    static void CollectGarbage();
    // One step of that size, as safely. True when it has finished a cycle.
    static bool CollectGarbageStep(int size);
    // In bytes; 0 before Init.
    static std::int64_t HeapSize();

    static StackGuard MakeGuard();
    static std::string GetTraceback();
    // Appends the innermost nine script frames, and returns the source of the first.
    static std::optional<std::string> MakeTraceback(std::string& text);

    // By class name, with or without a namespace.
    static const Type* GetType(std::string_view name);

    // Called with the module's name after each run of its files.
    std::function<void(const std::string&)> AddonLoadedCallback;

private:
    void Start();
    void InjectLibToLua() const;
    void LoadCoreModule(GameObject& owner);
    bool MakeModuleTable(AddonStruct& module);

    std::vector<HostLibrary> mLibraries;
    SafeCall mSafeCall;
    Weak mWeak;
    std::unique_ptr<LuaGlobalEvent> mEvents;
    std::unique_ptr<LuaToLoadAddon> mWatcher;
    std::unique_ptr<LuaState> mBaseState;
    // The metatable that lets a module see the globals.
    LuaRef m_ref_G_metatable;
    std::map<std::string, Module, std::less<>> mAddons;
    int mRefAddonIndex = 0;
    bool _isUnload = false;
};

} // namespace peldram
