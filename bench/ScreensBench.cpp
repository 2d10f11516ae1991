/*
 * Measures three costs of screens driven by Lua: scrolling an endless ring, delivering an event to
 * many frames, and changing scenes. Each benchmark starts from Scenes, which packs small prefabs,
 * adds their Lua modules and loads scene 0. A prefab names its module in m_addon, and the module's
 * OnLoad registers for the events that its OnEvent receives. Content that fails to load throws, so
 * it cannot pass for a fast result.
 */
#include "AllocationCounter.h"
#include "app/GameAppLoad.h"
#include "assets/AssetBundleManager.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/objects/ObjectTable.h"
#include "script/LuaToAddon.h"
#include "script/LuaToAddonMgr.h"
#include "support/Scripts.h"
#include "support/TestContent.h"
#include "ui/frames/GlueScreen.h"
#include "ui/frames/R2UI2DParent.h"
#include "ui/scenes/SceneLoad.h"
#include "ui/scroll/R7UIScrollEndless.h"

namespace peldram {
namespace {

constexpr std::string_view kCanvas = R"({
    "components": {"UIRoot": {}, "GlueScreen": {}},
    "children": [{"name": "Camera", "components": {"Camera": {}, "UICamera": {}}}]})";

// A list that shows eight rows at a time.
constexpr std::string_view kGlue = R"({
    "components": {"UIPanel": {}, "LuaCSFrame": {"m_addon": "glue"}, "R7SVSettings": {"tabGo": "View/Ring"}},
    "children": [{"name": "View",
        "components": {"UIPanel": {"depth": 1, "clipping": "SoftClip", "clipRegion": [0, 0, 600, 800]},
                       "R7UIScrollView": {"side": "ScrollLoop", "scale": [0, 1, 0]}},
        "children": [{"name": "Ring", "position": [0, 350], "components": {"R7UIScrollEndless": {
            "side": "Vertical", "PrefabSurf": "@row", "spacing": 100, "SURFACE_NUM": 18}}}]}]})";

constexpr std::string_view kRow = R"({
    "components": {"ScrollSurface": {"m_addon": "row"}, "UITexture": {"texture": "png/STAR", "size": [96, 96]}},
    "children": [{"name": "Title", "components": {"UILabel": {"text": "Level", "depth": 1}}}]})";

// The glue module sets up its ring in OnLoad but gives it a capacity only in OnEvent, which needs
// no check of the event because the module registers for just one. ScrollARing replaces that
// capacity of 100 with its own once the scene has loaded.
constexpr std::pair<const char*, const char*> kModules[] = {
    {"glue", R"(function OnLoad(self)
                    self.Component:RegisterEvent("SCENE_LOAD_FINISHED")
                    self.ring = ScrollView.GetScrollEndless(self.gameObject)
                    self.ring:Init()
                    self.ring.OnDragingPage = function(page) self.page = page end
                end
                function OnEvent(self) self.ring:SetCapacity(100) end)"},
    {"row", "function OnScrollChanged(self) self.item = self.Component.GO_index end"},
    {"listener", R"(function OnLoad(self) self.Component:RegisterEvent("PING") end
                    function OnEvent(self, event) self.last = event end)"},
};

// A game with two scenes, the first of them loaded. Each opens the list, and has a picture of its own.
struct Scenes {
    // The order matters: the content is packed before the host starts on it, and the modules are
    // added before the first scene opens the prefabs that name them.
    Scenes() {
        for (const std::string id : {"0", "1"}) {
            const std::string folder = "packages/bench/scenes/" + id;
            content.Add(folder + "/index.json", R"({"GUI": {"files": ["canvas", "backdrop"]}})");
            content.Add(folder + "/gui/canvas.prefab", kCanvas);
            content.Add(folder + "/sky.svg", R"(<svg width="64" height="64"><circle r="30"/></svg>)");
            // Scene 0 shows scenes/0/sky and scene 1 shows scenes/1/sky, so a change of scene also
            // changes the texture in use.
            content.Add(folder + "/gui/backdrop.prefab",
                        R"({"components": {"UIPanel": {}, "UITexture": {"texture": "scenes/)" + id + R"(/sky"}}})");
        }
        content.Add(Format("packages/bench/{0}.prefab", GlueScreen::GxPREFAB), kGlue);
        content.Add("packages/bench/row.prefab", kRow);
        content.Add("packages/bench/listener.prefab", R"({"components": {"LuaCSFrame": {"m_addon": "listener"}}})");
        host.options.appFolder = content.PackOverSample();
        StartBareScripts(host);
        GameAppLoad::GameObjectPool_LoadData();
        for (const auto& [name, source] : kModules) {
            host.data.Write(Format("res/lua/src/{0}.bytes", name), source);
            LuaToAddonMgr::AddModule({name, {Format("lua/src/{0}", name)}});
        }
        Change(0);
    }

    // Takes a running count and loads scene 0 for even numbers and scene 1 for odd ones.
    // Consecutive numbers therefore always switch scenes.
    void Change(int number) {
        RunLua(Format("Morvid.LoadScene('{0}', true)", number % 2));
        if (!host.RunUntil([] { return !SceneLoad::IsLoading(); }) || host.logRouter.ErrorCount() > 0)
            throw std::runtime_error("the scene did not load cleanly");
        host.RunFrames(10);
    }

    // Declared before the host, so the packed content is destroyed only after the host that runs
    // on it.
    TestContent content;
    TestHost host;
};

// Target: a frame costs the same with 100,000 items as with 100, and allocates nothing. The ring goes to and fro over
// the sixty items in its middle, and recycles a slot in every fourth frame.
void ScrollARing(benchmark::State& state) {
    constexpr int kFramesEachWay = 240;
    Scenes scenes;
    R7UIScrollEndless& ring = *GameObject::Find("Ring")->GetComponent<R7UIScrollEndless>();
    const int items = static_cast<int>(state.range(0));
    ring.SetCapacity(items);
    // Starts 30 items before the middle: at item 20 of 100, or at item 49,970 of 100,000. The
    // sweep of sixty items then stays clear of both ends.
    ring.RestrainScroll(items / 2 - 30);

    int frame = 0;
    const auto scroll = [&] {
        R7UIScrollView& view = ring.RequireView();
        // Frames 0 to 239 move by 25 and frames 240 to 479 move back. At a spacing of 100, each
        // way covers 240 * 25 / 100 = 60 rows, one row in four frames.
        view.MoveRelative({0, frame++ / kFramesEachWay % 2 == 0 ? 25 : -25, 0});
        view.SpringDrag();
        view.RestrictWithinBounds(false);
        scenes.host.RunFrames();
    };
    // One full round before counting lets the slots and buffers warm up and brings the ring back
    // to where it started.
    while (frame < 2 * kFramesEachWay)
        scroll();

    const AllocationCounter allocations(state);
    for (auto _ : state)
        scroll();
}
// 4800 iterations are ten full rounds of 480 frames, so both directions weigh the same.
BENCHMARK(ScrollARing)->ArgName("items")->Arg(100)->Arg(100'000)->Iterations(4800)->Unit(benchmark::kMicrosecond);

// Target: linear in the frames that listen, so the same number of items a second for each.
void DeliverAnEvent(benchmark::State& state) {
    Scenes scenes;
    const Handle<GameObject> listener = AssetBundleManager::Load<GameObject>("listener");
    // Each frame gets a name of its own, so every turn asks for a new one.
    for (int i = 0; i < state.range(0); ++i)
        R2UI2DParent::GetOrCreateFrame(std::to_string(i), listener);
    for (auto _ : state)
        R2UI2DParent::CallOnEvent("PING");
    // One item is one frame reached by one event: 2000 events to 100 frames make 200,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DeliverAnEvent)->ArgName("frames")->Arg(10)->Arg(100)->Arg(1000)->Iterations(2000);

// Target: after 200 changes the live objects, the textures and the Lua heap are where they were after the second.
void ChangeScenes(benchmark::State& state) {
    Scenes scenes;
    // Runs on for a while and collects the Lua garbage before counting, so that objects merely
    // waiting to be released do not look like growth.
    const auto report = [&](int changes) {
        scenes.host.RunSeconds(1.5f);
        LuaToAddonMgr::CollectGarbage();
        state.counters[Format("objects{0}", changes)] = ObjectTable::Current().LiveCount();
        state.counters[Format("textures{0}", changes)] = ObjectTable::Current().FindAll<Texture>().size();
        state.counters[Format("heap{0}", changes)] = LuaToAddonMgr::HeapSize();
    };
    int changes = 0;
    for (auto _ : state) {
        // Counts from 1, because the constructor has already loaded scene 0.
        scenes.Change(++changes);
        // After two changes both scenes have been loaded and scene 0 is back. The last count, 200,
        // is even too, so both reports describe the same scene and any difference is growth.
        if (changes == 2 || changes == state.max_iterations)
            report(changes);
    }
}
BENCHMARK(ChangeScenes)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace peldram
