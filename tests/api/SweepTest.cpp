// Tests of everything that scripts can reach. They find it by walking the Lua state, so a new binding is covered as
// soon as it is registered.
#include "core/Files.h"
#include "core/ScopeExit.h"
#include "platform/engine/Application.h"
#include "platform/engine/graphics/Graphics.h"
#include "support/ScreenTest.h"
#include "update/GameAppVers.h"
#include "update/GameUpdater.h"

#include <filesystem>
#include <iostream>

namespace peldram {
namespace {

using namespace LuaRgsHelper;

std::string TestFile(const std::string& name) {
    return ReadFile(SourcePath("tests/api/" + name));
}

std::string ReferenceText() {
    std::string text;
    for (const auto& file : std::filesystem::directory_iterator(SourcePath("docs/reference"))) {
        if (file.path().extension() == ".lua")
            text += ReadFile(file.path()) + "\n";
    }
    return text;
}

// What Members.Registered finds in a state without the host's libraries, each name between blanks.
std::string StandardNames() {
    LuaState plain;
    const SafeCall::GuardL guard(plain.Main());
    return RunLua(TestFile("members.lua") + R"(
        local names = " "
        for name in next, Members.Registered() do names = names .. name .. " " end
        return names)");
}

class ReferenceTest : public ScreenTest {
protected:
    // Sets the globals `registered`, `documented` and `classes`.
    void FindMembers() {
        // The update script's table joins the game's here. An inactive runner takes its calls and runs no script.
        const Handle<GameObject> runner = GameObject::Create("runner");
        runner->SetActive(false);
        UpdateAuxFunc::Register(State(), *runner->AddComponent<GameUpdater>());

        Run(TestFile("members.lua"));
        SetGlobal("standard", mStandardNames);
        SetGlobal("reference", mReference);
        Run(R"(local standard, reference = standard, reference
               _G.standard, _G.reference = nil, nil
               registered = Members.Registered()
               for name in standard:gmatch("%S+") do registered[name] = nil end
               -- Only its values lead to the class of arrays.
               local array = getmetatable((""):ToByteArray())
               registered["HostArray.__index"] = {owner = "HostArray", class = array, call = array.__index,
                                                  metamethod = true}
               documented, classes = Members.Documented(reference))");
    }

    // The sorted names in a global table for which the condition on `name` and `entry` holds.
    static std::vector<std::string> Names(const std::string& table, const std::string& condition) {
        Run("names = {} for name, entry in next, " + table + " do if " + condition + " then names[name] = 1 end end");
        std::vector<std::string> names;
        for (const auto& [name, unused] : GetGlobal<LuaRgsTableX>("names").ToDictionary<std::string, int>())
            names.push_back(name);
        return names;
    }

private:
    const std::string mStandardNames = StandardNames();
    const std::string mReference = ReferenceText();
};

TEST_F(ReferenceTest, DescribesExactlyWhatIsRegistered) {
    using testing::IsEmpty;
    FindMembers();
    EXPECT_THAT(Names("registered", "not (documented[name] or classes[name] or entry.metamethod)"), IsEmpty())
        << "add these to docs/reference";
    EXPECT_THAT(Names("documented", "not registered[name]"), IsEmpty()) << "these are not registered";
    EXPECT_THAT(Names("documented", "not entry.description"), IsEmpty()) << "these have no description";
    EXPECT_EQ(Names("registered", "entry.owner == 'Morvid'").size(), 90);

    SetGlobal("reference", ReferenceText());
    Run("assert(loadstring(reference))");
}

// The members are dealt out to several tests, which can run side by side.
constexpr int kShares = 16;

class SweepTest : public ReferenceTest, public testing::WithParamInterface<int> {
protected:
    SweepTest() {
        AddTemplate("sweep/stage", TestFile("stage.prefab"));
        AddTemplate("sweep/slot", R"({"components": {"UIColorBox": {}, "ScrollSurface": {"m_addon": "slot"}}})");
        AddTemplate("sweep/frame", R"({"components": {"UIPanel": {}, "LuaCSFrame": {"m_addon": "slot"}}})");
        AddAsset("sweep/icons.atlas/dot.svg", R"(<svg width="8" height="8"><rect width="8" height="8"/></svg>)");
        AddAsset("scenes/sweep/index.json", "{}");
        // Tiny, because it is drawn after every call.
        options.width = options.height = 6;
        Install();
        // Start-up never ends, so that the AppLoad functions have something to work on.
        AddFile("lua/src/appload.bytes", R"(function Load()
            Morvid.PoolManager_LoadData()
            Morvid.AppLoad_SetTicker(function() Morvid.AppLoad_SetStarted(Morvid.MB.LoadCheck()) return false end)
        end)");
    }

    // Each member gets a new game, so that a failure does not depend on the members before it.
    void Restart() {
        StartGame();
        Application::Current().urlHandler = nullptr;
        AddModule("slot", "");
        FindMembers();
        Run(TestFile("sweep.lua"));
        const auto scope = RgsM("Stage");
        FunctionX("Build", [this] { return BuildStage(); });
        FunctionX("Objects", [this] { return StageObjects(); });
    }

    void Sweep(const std::string& name) {
        // The routes may name servers elsewhere.
        if (name == "r4aux.PingByUDPAddr")
            GameAppVers::Current().mRouteCfg = nullptr;
        SetGlobal("name", name);
        Run("step = coroutine.wrap(function() Sweep(name, registered[name], documented[name]) return 'done' end)");
        while (RunLua("return step()").empty()) {
            RunFrames();
            Graphics::CaptureScreen();
        }
        RunSeconds(1.5f);
    }

private:
    Handle<GameObject> BuildStage() {
        if (mCanvas)
            mCanvas->DestroyImmediate();
        mCanvas = OpenCanvas();
        mStage = LoadTemplate("sweep/stage")->Instantiate(mCanvas->transform());
        LoadTemplate("addons/lanterns/WordLINE")->Instantiate(mStage->transform());
        return mStage;
    }

    LuaRgsTableX StageObjects() const { return LuaRgsTableX::Create(mStage->GetComponentsInChildren<Component>()); }

    Handle<GameObject> mCanvas;
    Handle<GameObject> mStage;
};

TEST_P(SweepTest, NoArgumentCrashesOrHangsTheHost) {
    // Scripts and the level creator also write to paths that start at the current folder.
    const TempDir folder;
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    const ScopeExit restore([&] { std::filesystem::current_path(home); });

    FindMembers();
    // All classes but that of arrays have the same metamethods, so one of them will do.
    const std::vector<std::string> names = Names(
        "registered", "entry.owner and (not entry.metamethod or name:find('^VexaLazy') or name:find('^HostArray'))");
    for (std::size_t i = GetParam(); i < names.size(); i += kShares) {
        // After a crash or CTest's timeout, the last line names the culprit.
        std::cout << names[i] << std::endl;
        Restart();
        EXPECT_NO_THROW(Sweep(names[i])) << names[i];
    }
    Stop();
    log.TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Shares, SweepTest, testing::Range(0, kShares));

} // namespace
} // namespace peldram
