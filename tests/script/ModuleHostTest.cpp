#include "app/GameApp.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/controls/UIToggle.h"
#include "script/GlobalTimer.h"
#include "script/LuaToAddon.h"
#include "script/LuaToLoadAddon.h"
#include "script/LuaToVariables.h"
#include "support/ScriptTest.h"

#include <filesystem>
#include <thread>

namespace peldram {
namespace {

using namespace LuaRgsHelper;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Modules : public ScriptTest {
protected:
    // "name:file count" for each module that the root list leads to.
    std::string Listed(std::string_view root) {
        AddFile("lua/src/module.json", root);
        std::string text;
        for (const AddonMetaData& entry : LuaToAddon::LoadModules())
            text += Format("{0}:{1} ", entry.m_Name, entry.m_Files.size());
        return text;
    }
};

TEST_F(Modules, ListsNestAndStopAtAMissingOne) {
    AddFile("first.json", R"({"z": {"files": ["a", "b"], "visible": true}, "a": {}})");
    AddFile("inner.json", R"(["first", "missing", "first"])");
    EXPECT_EQ(Listed(R"(["first", "inner", "first"])"), "z:2 a:0 z:2 a:0 ");
}

TEST_F(Modules, BadListsAreRefused) {
    AddFile("ring.json", R"(["lua/src/module"])");
    for (const char* root : {"{", R"(["ring"])", "[5]", R"({"a": {"files": 5}})"}) {
        EXPECT_THROW(Listed(root), std::runtime_error) << root;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("bad addon json file lua/src/module : "))) << root;
    }
    EXPECT_THROW(Listed("5"), std::runtime_error);
}

TEST_F(Modules, FilesRunOnceInTheModulesTable) {
    AddModule("ui.shop",
              "\xEF\xBB\xBFruns = (runs or 0) + 1; Morvid.LoadModule('cart'); Morvid.AddonLoadRetry('ui.shop')");
    AddModule("cart", "sawShop = Morvid.LoadModule('ui.shop'); source = debug.getinfo(1).source");
    AddModule("print.x", "error('never runs')");
    Run("ui = {}; loaded = {}; Morvid.AddonLoadCallback(function(name) loaded[#loaded + 1] = name end)");
    ExpectValues({
        {"Morvid.LoadModule('ui.shop'), Morvid.LoadModule('ui.shop')", "true, true"},
        {"ui.shop.runs, runs, cart.sawShop, cart.source", "1, nil, true, 'cart.bytes'"},
        {"ui.shop._M == ui.shop, ui._M, getmetatable(ui)", "true, nil, nil"},
        {"Morvid.AddonLoadRetry('ui.shop'), ui.shop.runs", "true, 2"},
        {"loaded", "{'cart', 'ui.shop', 'ui.shop'}"},
        {"Morvid.LoadModule('print.x'), Morvid.AddonLoadRetry('print.x')", "false, false"},
        {"Morvid.LoadModule('unlisted'), Morvid.AddonLoadRetry('unlisted'), Morvid.LoadModule()",
         "false, false, false"},
    });
    Run("Morvid.AddonLoadCallback(); Morvid.AddonLoadRetry('cart')");
    EXPECT_EQ(Eval("#loaded"), "3");
}

TEST_F(Modules, AFailingFileDoesNotStopTheOthers) {
    AddFile("lua/src/syntax.bytes", "x = = 1");
    AddFile("lua/src/fails.bytes", "before = 1; error('boom')");
    AddFile("short.bytes", "source = debug.getinfo(1).source");
    LuaToAddonMgr::AddModule({"m", {"lua/src/absent", "lua/src/syntax", "lua/src/fails", "short"}});
    EXPECT_EQ(Eval("Morvid.LoadModule('m'), m.before, m.source"), "true, 1, 'short.bytes'");
    // These files are the developer's, which a line must tell from the packaged ones.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("AssetBundleManager.ABLoadRaw : failed open file lua/src/absent",
                            "[LuaToAdodnMgr] failed load file lua/src/absent in module m",
                            StartsWith("LuaToAddonMgr.LoadBuffer : failed load file syntax.bytes, err :\n"),
                            "[LuaToAdodnMgr] failed load file lua/src/syntax (from the override folder: " +
                                (data / "res/lua/src/syntax.bytes") + ") in module m",
                            AllOf(StartsWith("[LuaToAdodnMgr] failed call file lua/src/fails (from the override "
                                             "folder: " +
                                             (data / "res/lua/src/fails.bytes") + ") in module m, err :\n"),
                                  HasSubstr("boom\nstack traceback"))));
}

TEST_F(Modules, RequireReadsThroughTheCatalogue) {
    AddFile("lua/skiff/ui/main.bytes", "return {name = ...}");
    AddFile("lua/skiff/broken.bytes", "x = = 1");
    ExpectValues({
        {"require('ui.main'), require('ui.main.LUA')", "{name='ui.main'}, {name='ui.main.LUA'}"},
        {"require('cjson').decode('[1]'), (require('cjson.safe').decode('['))", "{1}, nil"},
        {"pcall(require('cjson').decode, '[') == false", "true"},
        {"require('socket.core').tcp", "function"},
    });
    ExpectErrors({
        {"require('absent')", "...no script file for 'absent'"},
        {"require('broken')", "error loading module 'broken'..."},
    });
}

TEST_F(Modules, TheHostCallsModuleFunctions) {
    AddModule("m", "function Take(...) count, first = select('#', ...), ... end function Fail() error('boom') end");
    LuaToAddonMgr::Call("m", "Take", HostValues(500, "x"));
    EXPECT_EQ(Eval("m.count, m.first"), "500, 'x'");

    LuaToAddonMgr::Call("m", "print");
    LuaToAddonMgr::Call("other", "Take");
    LuaToAddonMgr::Call("m", "Fail");
    LuaToAddonMgr::Call("m", "Take", HostValues(100'000));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Call check : bad function print in module m", "Call check : failed get module other",
                            AllOf(StartsWith("failed call lua function : "), HasSubstr("boom\nstack traceback")),
                            StartsWith("failed call lua function with exception : ")));
}

TEST_F(Modules, ATracebackHasNineScriptFrames) {
    {
        const auto scope = RgsM("host");
        FunctionX("Traceback", LuaToAddonMgr::GetTraceback);
    }
    Run("function Dive(n) if n == 0 then text = host.Traceback() else pcall(function() Dive(n - 1) end) end end");
    Run("Dive(12)");
    const std::string text = GetGlobal<std::string>("text");
    EXPECT_THAT(text, StartsWith("    =test(1) : Dive global Lua\n    =test(1) :   Lua\n"));
    EXPECT_EQ(std::ranges::count(text, '\n'), 8);
}

TEST_F(Modules, OnlyUnloadingLetsInitReadTheListAgain) {
    AddModule("ui.shop", "");
    Run("Morvid.LoadModule('ui.shop')");
    AddFile("lua/src/module.json", R"({"late": {"files": ["absent"]}, "lua_core": {}, "late": {}})");
    LuaToAddonMgr::Init(*GameApp::GetGameObject());
    EXPECT_EQ(Eval("Morvid.LoadModule('late')"), "false");

    LuaToAddonMgr::Unload();
    EXPECT_EQ(Eval("ui, lua_core"), "nil, nil");
    LuaToAddonMgr::Init(*GameApp::GetGameObject());
    EXPECT_EQ(Eval("Morvid.LoadModule('late'), lua_core ~= nil"), "true, true");
}

TEST_F(Modules, FinalizersReachTheHostWhileTheStateCloses) {
    Run("kept = newproxy(true) getmetatable(kept).__gc = function() Morvid.LogNote(string.merge('{0}!', 'bye')) end");
    const LuaRef kept = GetGlobal<LuaRef>("kept");
    LuaToAddonMgr::DestroyRefIndex();
    EXPECT_EQ(log.Count("bye!"), 1);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(LuaToAddonMgr::CallCheck("lua_core", "pairs"));

    LuaToAddonMgr::Init(*GameApp::GetGameObject());
    EXPECT_EQ(Eval("kept, lua_core ~= nil"), "nil, true");
}

TEST_F(Modules, TheWatcherRerunsAChangedModuleOnceItHasSettled) {
    AddModule("m", "version = 1");
    AddModule("a", "");
    Run("Morvid.LoadModule('m'); Morvid.LoadModule('a')");
    LuaToLoadAddon watcher;
    const auto watch = [&](int tenthsOfASecond) {
        for (int i = 0; i < tenthsOfASecond; ++i) {
            Time::Skip(0.1);
            watcher.Tick();
        }
    };
    AddFile("lua/src/m.bytes", "version = 2");
    std::filesystem::last_write_time(data / "res/lua/src/m.bytes",
                                     std::chrono::file_clock::from_sys(Time::WallClock() + std::chrono::seconds(1)));
    watch(15);
    EXPECT_EQ(log.Count("Addon [m] is modified. wait 2 seconds."), 1);
    EXPECT_EQ(Eval("m.version"), "1");
    watch(100);
    EXPECT_EQ(log.Count("addon [m] reloaded, 2"), 1);
    EXPECT_EQ(Eval("m.version"), "2");

    AddFile("lua/src/m.bytes", "version = 3");
    AddFile("lua/src/module.json", R"({"fresh": {}})");
    LuaToLoadAddon::LoadManual();
    EXPECT_EQ(Eval("m.version, fresh, Morvid.LoadModule('fresh')"), "3, nil, true");
    // In the order in which they were first loaded, not by name.
    const std::vector<std::string> lines = log.Lines();
    const auto reloaded = [&](std::string_view module) {
        const std::string line = Format("module [{0}] reloaded", module);
        return std::ranges::find_if(lines, [&](const std::string& at) { return at.starts_with(line); }) - lines.begin();
    };
    EXPECT_LT(reloaded("m"), reloaded("a"));
}

TEST_F(Modules, ProtectedCallsLogTheirFailures) {
    AddFile("lua/src/file.bytes", "if fail then error('boom') end mark = true return 1, nil, 3");
    ExpectValues({
        {"Morvid.PCall(function(a, b) return b, a end, 1, 2)", "true, 2, 1"},
        {"select('#', Morvid.PCall(unpack, {}, 1, 3000))", "3001"},
        {"Morvid.PCall(error, {})", "false, {}"},
        {"type(select(2, Morvid.PCall(error, coroutine.create(function() end))))", "'thread'"},
        {"(Morvid.PCall())", "false"},
        {"Morvid.PCallLuaFile('lua/src/file', nil, {fail = true, error = error})", ""},
        {"Morvid.PCallLuaFile('lua/src/file', nil, {})", "1, nil, 3"},
        {"mark", "nil"},
        {"Morvid.PCallLuaFile('lua/src/file', {}), mark", "1, true"},
        {"Morvid.PCallLuaFile('lua/src/absent')", ""},
    });
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("[PCall] failed : ", "[PCall] failed : ", HasSubstr("attempt to call a nil value"),
                            StartsWith("[CallLuaFile] failed call file lua/src/file (from the "
                                       "override folder: " +
                                       (data / "res/lua/src/file.bytes") + "), err "),
                            HasSubstr("failed open file lua/src/absent")));
}

TEST_F(Modules, LanguageFiles) {
    ExpectValues({
        {"next(Morvid.LoadLangFile('ui')) ~= nil", "true"},
        {"Morvid.LoadLangFile('absent')", ""},
        {"Morvid.MakeLangAssetUri('art/unmapped'), Morvid.MakeLangAssetUri()", "'art/unmapped', nil"},
    });
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("failed load ui lua text file ")));
}

TEST_F(Modules, CheckAndClocks) {
    Run("frames, ms, ns = Morvid.GetUpdateTickCount(), Morvid.GetTickCount(), Morvid.GetPerfTick()");
    RunFrames(60);
    ExpectValues({
        {"Morvid.Check(), Morvid.Check(false), Morvid.Check(0), Morvid.Check(io.stdout)", "false, false, false, false"},
        {"Morvid.Check(require('cjson').null)", "false"},
        {"Morvid.Check(''), Morvid.Check({}), Morvid.Check(0.5), Morvid.Check(-1), Morvid.Check(print)",
         "true, true, true, true, true"},
        {"Morvid.GetUpdateTickCount() - frames", "60"},
        {"math.abs(Morvid.GetTickCount() - ms - 1000) <= 1, Morvid.GetPerfTick() > ns", "true, true"},
    });
}

class Timers : public ScriptTest {
protected:
    Timers() {
        Run(R"(trace = ""
               function Timer(mark, kind, runs, action)
                   Morvid._Internal_CreateTimer(function()
                       trace, runs = trace .. mark, runs - 1
                       if action then action() end
                       if runs > 0 then return 0 end
                   end, mark, kind)
               end)");
    }

    std::string TraceOfFrame() {
        Run("trace = ''");
        RunFrames();
        return GetGlobal<std::string>("trace");
    }

    static void PushObjects(int count) {
        for (int i = 0; i < count; ++i)
            SetGlobal("object", GameApp::GetGameObject());
    }
};

TEST_F(Timers, RunNewestFirstWhileTheyReturnTrue) {
    Run(R"(Timer("l", 1, 2); Timer("A", 0, 3); Timer("?", 3, 9)
           Timer("B", 0, 1, function() for _ = 1, 20 do Timer("", 0, 1) end Timer("n", 0, 1) end)
           Timer("C", 0, 9, function() error("boom") end))");
    EXPECT_EQ(TraceOfFrame(), "CBAl");
    EXPECT_EQ(TraceOfFrame(), "nAl");
    EXPECT_EQ(TraceOfFrame(), "A");
    EXPECT_EQ(TraceOfFrame(), "");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("[PCall error]")));

    Run("Timer('f', 2, 1000)");
    RunSeconds(1);
    EXPECT_NEAR(GetGlobal<std::string>("trace").size(), 50, 1);
    ExpectErrors({
        {"Morvid._Internal_CreateTimer()", "bad timer update function"},
        {"Morvid._Internal_CreateTimer(5)", "Converter : bad function"},
    });
}

TEST_F(Timers, OneMayUnloadThemAll) {
    {
        const auto scope = RgsM("host");
        FunctionX("Unload", GlobalTimer::Unload);
    }
    Run("Timer('A', 0, 9); Timer('B', 0, 1, function() host.Unload(); Timer('C', 0, 9) end)");
    EXPECT_EQ(TraceOfFrame(), "B");
    EXPECT_EQ(TraceOfFrame(), "");
}

TEST_F(Timers, TheCollectorIsPacedByPushedObjects) {
    ExpectValues({
        {"Morvid.LuaGcSet('trigger', 20000), Morvid.LuaGcSet('trigger', 5)", "10000, 100"},
        {"Morvid.LuaGcSet('step', 5000), Morvid.LuaGcSet('step', 1)", "4096, 2"},
        {"Morvid.LuaGcSet('log', 3), Morvid.LuaGcSet('other', 7), Morvid.LuaGcSet(nil, 7)", "3, 7, nil"},
    });
    Run("collectgarbage()");
    PushObjects(100 - Weak::Current().weakPush);
    RunFrames();
    EXPECT_EQ(log.Count("Weak force GC diff"), 0);

    PushObjects(1);
    EXPECT_TRUE(RunUntil([] { return Weak::Current().weakPush == 0; }));
    const int steps = log.Count("Weak force GC diff");
    EXPECT_GT(steps, 1);
    EXPECT_LT(LuaState::From(State()).Translator().Count(), 10);
    RunFrames();
    EXPECT_EQ(log.Count("Weak force GC diff"), steps);
}

TEST_F(Timers, AFinalizerThatFailsInAPacedStepIsLogged) {
    PushObjects(1001);
    Run("collectgarbage() getmetatable(newproxy(true)).__gc = function() error('boom') end");
    EXPECT_TRUE(RunUntil([] { return Weak::Current().weakPush == 0; }));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(StartsWith("failed call lua function : "), HasSubstr("boom"))));
}

TEST_F(Timers, AQueuesCleanUpRunsWhenItsObjectIsDestroyedButNotAtExit) {
    const Handle<GameObject> object = GameObject::Create("Owner");
    SetGlobal("object", object);
    SetGlobal("part", object->transform());
    SetGlobal("survivor", GameObject::Create("Survivor"));
    SetGlobal("array", std::make_shared<ByteArray>(""));
    Run(R"(queue = Morvid._Internal_GetTimerQueue(object)
           queue[1] = function(self) cleaned = self == queue end
           Morvid._Internal_GetTimerQueue(survivor)[1] = function() error("called at exit") end)");
    EXPECT_EQ(Eval("Morvid._Internal_GetTimerQueue(part) == queue, cleaned"), "true, nil");
    object->DestroyImmediate();
    ExpectValues({
        {"cleaned", "true"},
        {"Morvid._Internal_GetTimerQueue(object)", ""},
        {"Morvid._Internal_GetTimerQueue(array)", ""},
    });
    EXPECT_THAT(log.TakeErrors(), ElementsAre("timer queue self pointer is null",
                                              "timer queue self pointer is bad type : Byte[] = Byte[]"));
}

using TimerThreads = ScriptTest;

TEST_F(TimerThreads, PostedActionsRunInOrderOnTheMainThread) {
    std::vector<int> order;
    GlobalTimer& timer = *GlobalTimer::instance;
    const std::jthread producer([&] {
        for (int i = 0; i < 3; ++i)
            timer.Post([&, i] { order.push_back(i); });
    });
    while (order.size() < 3)
        RunFrames();
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
}

class BoundObjects : public ScriptTest {
protected:
    static Handle<LuaToVariables> Bind(const std::string& module, std::vector<LuaVariable> variables = {}) {
        const Handle<LuaToVariables> binding = GameObject::Create("Bound")->AddComponent<LuaToVariables>();
        binding->m_addon = module;
        binding->m_vars = std::move(variables);
        binding->Init();
        binding->CallOnLoadFunction();
        return binding;
    }
};

TEST_F(BoundObjects, EachHasASelfTableOfItsOwn) {
    AddModule("m", R"(selves = {}
                      function OnLoad(self) selves[#selves + 1] = self end
                      function OnEvent(self, ...) self.event = {...} end
                      function OnDestroy(self) self.wasAlive = Morvid.Check(self.gameObject) end)");
    const Handle<GameObject> part = GameObject::Create("Part");
    const Handle<UIToggle> toggle = part->AddComponent<UIToggle>();
    const Handle<LuaToVariables> first = Bind("m", {{VexaScriptObject::GameObject, "u_root", part},
                                                    {VexaScriptObject::GameObject, "root", part},
                                                    {VexaScriptObject::CheckButton, "u_toggle", part},
                                                    {VexaScriptObject::Button, "u_button", part},
                                                    {VexaScriptObject::Button, "u_nowhere", {}},
                                                    {VexaScriptObject{5}, "u_unknown", part}});
    Bind("m");
    first->CallOnEvent("PING", {7, "x"});
    Run("a, b = unpack(m.selves); toggle = a.u_toggle");
    EXPECT_EQ(GetGlobal<Object>("toggle"), toggle.Get());
    ExpectValues({
        {"a.event, b.event", "{'PING', 7, 'x'}, nil"},
        {"Morvid.Check(a.u_root), a.root, a.u_button, a.u_nowhere, a.u_unknown", "true, nil, nil, nil, nil"},
    });
    first->gameObject().DestroyImmediate();
    ExpectValues({{"a.wasAlive, Morvid.Check(a.Component), Morvid.Check(b.Component)", "true, false, true"}});
}

TEST_F(BoundObjects, MissingFunctionsAreSkippedAndMissingModulesLogged) {
    AddModule("empty", "");
    for (const char* module : {"empty", "", "absent"}) {
        const Handle<LuaToVariables> binding = Bind(module);
        binding->Init();
        binding->CallOnEvent("PING");
        binding->DestroyImmediate();
    }
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("failed init module [absent] by [Bound]", "failed OnDestroy module [absent] by [Bound]"));
}

} // namespace
} // namespace peldram
