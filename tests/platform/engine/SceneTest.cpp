/*
 * Checks the life of scene objects by attaching probes that report each engine call to a listener,
 * which either records the call or interferes by destroying, moving or throwing. Most tests build
 * on the same pair, a root with one child, then run frames and compare the recorded order of calls
 * or see which handles still resolve. Handles turn false once their object is gone, so they double
 * as the test for destruction. Templates, instantiation and the asset sweep use the probe's
 * references in place of its calls.
 */
#include "platform/engine/scene/Scene.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/Fields.h"
#include "platform/engine/objects/ObjectTable.h"
#include "platform/engine/scene/GameObject.h"
#include "support/HostTest.h"

#include <glm/geometric.hpp>

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Reports each call it gets to `on`, which instantiation copies like any authored field.
struct Probe : Component {
    PELDRAM_TYPE

    using Listener = std::function<void(Probe&, std::string_view)>;

    // Registered as one field. Its visitor is shown the two references, which instantiation may
    // have to redirect and the sweep has to follow; the listener is merely copied along.
    struct Wiring {
        Listener on;
        Handle<GameObject> partner;
        Strong<Asset> asset;

        void VisitFields(auto visit) {
            visit("partner", partner);
            visit("asset", asset);
        }
    } wiring;

    explicit Probe(Listener on = {}) : wiring{std::move(on)} {}

    void Report(std::string_view call) {
        // A probe made without a listener holds an empty function, and calling that would throw.
        if (wiring.on)
            wiring.on(*this, call);
    }

    void OnCreated() override { Report("created"); }
    void OnEnabled() override { Report("enabled"); }
    void OnStarted() override { Report("started"); }
    void OnFixedStep() override { Report("fixed"); }
    void OnFrame() override { Report("frame"); }
    void OnAfterFrame() override { Report("after"); }
    void OnDisabled() override { Report("disabled"); }
    void OnDestroyed() override { Report("destroyed"); }
    void OnFocus(bool) override { Report("focus"); }
    void OnQuit() override { Report("quit"); }

    // The result tells the sender whether the message was understood. "Say" needs its data:
    // value() throws when there is none.
    bool OnMessage(std::string_view name, const std::optional<std::string>& data) override {
        if (name == "Say")
            Report(data.value());
        return name == "Say";
    }
};

// Built on the first call and shared from then on.
const Type& Probe::StaticType() {
    static const Type type = Describe<Probe, Component>("Tests.Probe").With("wiring", &Probe::wiring).Build();
    return type;
}

class SceneTest : public HostTest {
protected:
    // Puts one space between calls, so a test can compare a whole sequence, order included, with a
    // single string.
    Probe::Listener Recorder() {
        return [this](Probe&, std::string_view call) { calls.append(calls.empty() ? "" : " ").append(call); };
    }

    std::string TakeCalls() { return std::exchange(calls, {}); }

    // Declared before `child`, whose initializer needs it as the parent.
    Handle<GameObject> root = GameObject::Create("root");
    Handle<GameObject> child = GameObject::Create("child", root->transform());
    std::string calls;
};

TEST_F(SceneTest, ComponentsAreCalledThroughTheirLife) {
    // Switched off before the probe is added, so even its created call has to wait until the tree
    // is active.
    root->SetActive(false);
    const Handle<Probe> probe = child->AddComponent<Probe>(Recorder());
    // Asleep, it can be neither found nor told anything.
    EXPECT_FALSE(GameObject::Find("root"));
    EXPECT_FALSE(child->SendMessage("Say", "hello"));
    EXPECT_EQ(TakeCalls(), "");
    root->SetActive(true);
    RunFrames(2);
    // The first frame gives "started frame after" without a fixed step; the second gives "fixed
    // frame after".
    EXPECT_EQ(TakeCalls(), "created enabled started frame after fixed frame after");

    probe->SetEnabled(false);
    RunFrames();
    // Enabling it again repeats the enabled call but not the started one, which comes once in a
    // life.
    probe->SetEnabled(true);
    Engine::Current().SetFocus(false);
    EXPECT_TRUE(GameObject::Find("root/child")->SendMessage("Say", "hello"));
    EXPECT_FALSE(child->SendMessage("Sing"));
    EXPECT_EQ(TakeCalls(), "disabled enabled focus hello");

    // Destroy takes effect late: the probe is still alive on return and gets one more full frame
    // before it is disabled and destroyed.
    root->Destroy();
    EXPECT_TRUE(probe);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "fixed frame after disabled destroyed");
    EXPECT_FALSE(probe);

    GameObject::Create("last")->AddComponent<Probe>(Recorder());
    // No frame has run since this probe was added, so it is stopped without ever having been
    // started, and quit comes ahead of disabled.
    Stop();
    EXPECT_EQ(TakeCalls(), "created enabled quit disabled destroyed");
}

TEST_F(SceneTest, AHandleNeverReachesAnotherObject) {
    root->DestroyImmediate();
    RunFrames();
    // The newcomers may take over whatever place the destroyed pair had in the object table; the
    // old handle must not resolve to one of them.
    for (int i = 0; i < 10; ++i)
        GameObject::Create("newcomer");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Name(), std::runtime_error);

    const Handle<GameObject> old = GameObject::Find("GameApp");
    // A restart builds its objects anew, and a handle from the run before must not match any of
    // them.
    Start();
    EXPECT_FALSE(old);
}

TEST_F(SceneTest, AnyCallMayDestroyItsOwnerOrWhatIsAboveIt) {
    const std::size_t before = ObjectTable::Current().LiveCount();
    // Eight calls times three victims (the probe itself, its object, the parent above) make 24
    // cases, each on a new pair of objects.
    for (const std::string_view when :
         {"created", "enabled", "started", "fixed", "frame", "after", "disabled", "destroyed"}) {
        for (const int victim : {0, 1, 2}) {
            const Handle<GameObject> top = GameObject::Create("top");
            const Handle<GameObject> owner = GameObject::Create("owner", top->transform());
            int destroyed = 0;
            const Handle<Probe> probe = owner->AddComponent<Probe>([&](Probe& self, std::string_view call) {
                // Counts the destroyed calls. The sum must be exactly 1 even where the victim is
                // destroyed again from inside that very call.
                destroyed += call == "destroyed";
                const Handle<Object> victims[] = {self, owner, top};
                // Some calls come more than once in two frames, so the victim may be gone already
                // when the condition is met again.
                if (call == when && victims[victim])
                    victims[victim]->DestroyImmediate();
            });
            RunFrames(2);
            // Clears away what the case left: after victim 0 the owner and top remain, after
            // victim 1 just top. Each handle is tested when its turn comes.
            for (const Handle<Object>& object : std::initializer_list<Handle<Object>>{probe, owner, top}) {
                if (object)
                    object->DestroyImmediate();
            }
            RunFrames();
            EXPECT_EQ(destroyed, 1) << when << ' ' << victim;
        }
    }
    // Equal counts show that no case left an object behind in the table.
    EXPECT_EQ(ObjectTable::Current().LiveCount(), before);
}

TEST_F(SceneTest, AnObjectMovedWhileItsTreeIsSwitchedStillGetsItsCalls) {
    const Handle<GameObject> elsewhere = GameObject::Create("elsewhere");
    // Runs in the middle of root's destruction, while the tree is being switched off. It turns the
    // child off and moves it out from under root, so the walk over the tree can no longer count on
    // finding it there.
    root->AddComponent<Probe>([&](Probe&, std::string_view call) {
        if (call == "disabled" && child) {
            child->SetActive(false);
            child->transform().SetParent(elsewhere->transform());
        }
    });
    child->AddComponent<Probe>(Recorder());
    root->DestroyImmediate();
    RunFrames();
    // One disabled call, neither lost nor doubled, and no destroyed call, as the child now belongs
    // to a tree that lives on.
    EXPECT_EQ(TakeCalls(), "created enabled disabled");
    EXPECT_TRUE(child);
}

TEST_F(SceneTest, AnObjectThatHasHadItsDestroyedCallCannotBeRescued) {
    // Tries to leave the dying tree too late: with its destroyed call made, the child must go down
    // with root whatever its parent is now.
    child->AddComponent<Probe>([](Probe& self, std::string_view call) {
        if (call == "destroyed")
            self.transform().SetParent(nullptr);
    });
    root->DestroyImmediate();
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, AFailingCallIsLoggedAndTheFrameGoesOn) {
    // Throws on the probe of the parent, so the child's own frame and after calls show that the
    // rest of the frame was still carried out.
    root->AddComponent<Probe>([](Probe&, std::string_view call) {
        if (call == "frame")
            throw std::runtime_error("no luck");
    });
    child->AddComponent<Probe>(Recorder());
    RunFrames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Probe on \"root\" failed: no luck"));
    EXPECT_THAT(calls, HasSubstr("frame after"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementAndRefusesCycles) {
    Transform& outer = root->transform();
    Transform& inner = child->transform();
    outer.SetLocalPosition({10, 0, 0});
    outer.SetLocalEulerAngles({0, 0, 90});
    outer.SetLocalScale(Vector3(2));
    inner.SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), turns by 90
    // degrees about z to (0, 2, 0) and moves by 10 to (10, 2, 0).
    EXPECT_LT(glm::distance(inner.Position(), Vector3(10, 2, 0)), 1e-5);

    // Refusal is told by the return value, for a parent taken from below as well as for the object
    // itself.
    EXPECT_FALSE(outer.SetParent(inner));
    EXPECT_FALSE(outer.SetParent(outer));
    EXPECT_TRUE(inner.SetParent(nullptr));
    // Without a parent, local and world values are the same, so the child takes over root's turn
    // and scale.
    EXPECT_LT(glm::distance(inner.LocalPosition(), Vector3(10, 2, 0)), 1e-5);
    EXPECT_NEAR(inner.LocalEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(inner.LocalScale(), Vector3(2));

    root->SetActive(false);
    // Going back under root solves for the local position again, which gives the (1, 0, 0) from
    // the start, and the child now shares root's inactive state.
    inner.SetParent(outer);
    EXPECT_LT(glm::distance(inner.LocalPosition(), Vector3(1, 0, 0)), 1e-5);
    EXPECT_FALSE(child->IsActiveInHierarchy());

    // A transform cannot be destroyed apart from its object; the call leaves it alive and usable.
    inner.DestroyImmediate();
    EXPECT_TRUE(inner.IsAlive());
    inner.SetLocalEulerAngles({20, 300, 140});
    EXPECT_LT(glm::distance(inner.LocalEulerAngles(), Vector3(20, 300, 140)), 1e-2);
}

TEST_F(SceneTest, InstancesAreWholeAndRemappedBeforeTheirCreatedCall) {
    const Handle<GameObject> original = GameObject::CreateTemplate("pair");
    const Handle<GameObject> part = GameObject::Create("part", original->transform());
    part->SetTag("tagged");
    // Points outside the template, so the copy must keep this very reference.
    part->AddComponent<Probe>()->wiring.partner = root;
    std::string seen;
    original
        ->AddComponent<Probe>([&](Probe& self, std::string_view call) {
            // The listener sits on the template too, but `seen` ends up with a single entry: the
            // copy gets a created call and the template does not.
            if (call == "created")
                seen += self.transform().Parent()->Name() + ' ' + self.wiring.partner->Tag();
        })
        ->wiring.partner = part;

    const Handle<GameObject> copy = original->Instantiate(child->transform());
    // Both halves need a finished copy: the parent is set already, and the partner has its tag.
    EXPECT_EQ(seen, "child tagged");
    const Handle<GameObject> copiedPart = copy->GetComponent<Probe>()->wiring.partner;
    // The partner lay inside the template, so the copy's reference leads to the copied part and
    // not to the original.
    EXPECT_EQ(copiedPart->transform().Parent()->gameObject().Id(), copy.Id());
    EXPECT_EQ(copiedPart->GetComponent<Probe>()->wiring.partner, root);

    // Lookup by text needs the type in the registry; the full name and its last section both work.
    TypeRegistry::Add<Probe>();
    EXPECT_TRUE(copy->GetComponent("Probe"));
    EXPECT_TRUE(copy->GetComponent("Tests.Probe"));
}

TEST_F(SceneTest, TheSweepSparesOnlyWhatIsHeld) {
    const Handle<Asset> loose = Create<Asset>();
    const Handle<Asset> used = Create<Asset>();
    const Handle<GameObject> original = GameObject::CreateTemplate("holder");
    // This is the one strong reference in the test's hands. It keeps the part, through it the
    // whole template, and through the probe's field the asset `used`.
    Strong<Probe> part = GameObject::Create("part", original->transform())->AddComponent<Probe>();
    part->wiring.asset = used;
    RunFrames();
    // Plain frames collect nothing; an unheld asset lasts until a sweep is asked for.
    EXPECT_TRUE(loose);

    Scene::ReleaseUnusedAssets();
    RunFrames();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(used && original);

    part = nullptr;
    Scene::ReleaseUnusedAssets();
    RunFrames();
    EXPECT_FALSE(used || original);
    // Objects in the scene need no holder, so the sweep passes the child by.
    EXPECT_TRUE(child);
}

} // namespace
} // namespace peldram
