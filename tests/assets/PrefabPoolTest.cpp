/*
 * Checks how prefab instances are spawned, parked, reused and finally let go, by the shared pool
 * calls and, in the last test, by an asynchronous pool. The fixture registers three templates,
 * starts the manager and makes one parent that spawns go under unless a test passes another. The
 * tests then drive time by frames or seconds and watch handles, which turn false once their object
 * is destroyed. A template and its instances have separate lives, so several tests look at the
 * loaded asset as well as at the objects.
 */
#include "assets/pools/PrefabManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/models/Mesh.h"
#include "support/CatalogueTest.h"

namespace peldram {
namespace {

using testing::ElementsAre;
using Pool = PrefabPoolExtensions;

class PrefabPoolTest : public CatalogueTest {
protected:
    PrefabPoolTest() {
        // `box` sets no scale, so its instances belong at 1, while `big` has 3 to keep. `watched`
        // carries a PrefabDestroyer, so destruction can be tried with and without that component.
        content.Add("packages/main/box.prefab", R"({"components": {"MeshFilter": {}}})");
        content.Add("packages/main/watched.prefab", R"({"components": {"PrefabDestroyer": {}}})");
        content.Add("packages/main/big.prefab", R"({"scale": [3, 3, 3]})");
        Install();
        PrefabManager::Init();
        parent = GameObject::Create("parent");
    }

    Handle<GameObject> Spawn(std::string_view path = "box") { return Pool::SpawnGameObject(parent, path); }

    Handle<GameObject> parent;
};

TEST_F(PrefabPoolTest, ParkedInstancesComeBackLatestFirstAndPlacedAfresh) {
    const Handle<GameObject> a = Spawn();
    const Handle<GameObject> b = Spawn();
    // Spoils the scale so that the check for 1 after the respawn proves a reset.
    b->transform().SetLocalScale({2, 2, 2});
    Pool::GreenRecycle(a);
    Pool::GreenRecycle(b);
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_EQ(a->transform().Parent()->Name(), "ObjectsPool");

    // `b` was parked last and comes back first.
    const Handle<MeshFilter> filter = Pool::Spawn<MeshFilter>(parent, "box", {1, 2, 3});
    EXPECT_EQ(Handle<GameObject>(filter->gameObject()), b);
    EXPECT_TRUE(b->IsActiveInHierarchy());
    EXPECT_EQ(b->transform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(b->transform().LocalScale(), Vector3(1));
    // `box` has no PrefabDestroyer, so the result is null, yet the spawn still takes `a` out of
    // the pool and puts it under the parent.
    EXPECT_FALSE(Pool::Spawn<PrefabDestroyer>(parent, "box"));
    EXPECT_EQ(Handle<Transform>(a->transform().Parent()), Handle<Transform>(parent->transform()));
}

TEST_F(PrefabPoolTest, ASpawnNeverGivesADeadInstanceOrOneInUse) {
    const Handle<GameObject> twice = Spawn();
    Pool::GreenRecycle(twice);
    // The second recycle of a parked instance destroys it: it is detached at once and dead some
    // frames later. The two spawns come before those frames, when the doomed object could still be
    // handed out.
    Pool::GreenRecycle(twice);
    EXPECT_FALSE(twice->transform().Parent());
    const Handle<GameObject> first = Spawn();
    const Handle<GameObject> second = Spawn();
    RunFrames();
    EXPECT_FALSE(twice);
    EXPECT_TRUE(first && second && first != second);

    for (const char* path : {"box", "watched"}) {
        const Handle<GameObject> destroyed = Spawn(path);
        Pool::GreenRecycle(destroyed);
        destroyed->DestroyImmediate();
        EXPECT_TRUE(Spawn(path)) << path;
    }
}

TEST_F(PrefabPoolTest, AnInstanceMayDestroyItselfWhileItIsSpawnedOrRecycled) {
    struct Fragile : Component {
        void OnEnabled() override { Break(true); }
        void OnDisabled() override { Break(false); }
        void Break(bool enabled) {
            // An empty optional equals neither true nor false, so nothing breaks until the test
            // sets `breaksOn`.
            if (breaksOn == enabled)
                gameObject().DestroyImmediate();
        }
        std::optional<bool> breaksOn;
    };
    // With false the instance dies while being parked, and the next spawn must give another one.
    // With true it survives parking and dies as it is enabled, so that spawn returns null.
    for (const bool breaksOnSpawn : {false, true}) {
        const Handle<GameObject> instance = Spawn("watched");
        instance->AddComponent<Fragile>()->breaksOn = breaksOnSpawn;
        Pool::GreenRecycle(instance);
        EXPECT_EQ(!Spawn("watched"), breaksOnSpawn);
        EXPECT_FALSE(instance);
    }
}

TEST_F(PrefabPoolTest, NothingIsSpawnedUnderAParentThatIsBeingDestroyed) {
    struct Spawner : Component {
        // Runs while the parent is going down. The refused spawn must leave the parked instance
        // inactive and still in the pool, as the later spawn shows.
        void OnDestroyed() override { EXPECT_FALSE(Pool::SpawnGameObject(gameObject(), "box")); }
    };
    const Handle<GameObject> parked = Spawn();
    Pool::GreenRecycle(parked);
    parent->AddComponent<Spawner>();
    parent->DestroyImmediate();
    EXPECT_FALSE(parked->IsActiveSelf());
    EXPECT_EQ(Spawn(), parked);
}

TEST_F(PrefabPoolTest, StrangersAreDestroyedAndAMissingTemplateIsReportedOnce) {
    const Handle<GameObject> stranger = GameObject::Create("stranger", parent->transform());
    // An object the pool did not make is not parked but detached at once and destroyed within the
    // next frames.
    Pool::GreenRecycle(stranger);
    EXPECT_EQ(parent->transform().ChildCount(), 0);
    RunFrames();
    EXPECT_FALSE(stranger);

    EXPECT_FALSE(Spawn("missing"));
    // Clearing does not forget that the template was reported: two failed spawns leave one pair of
    // errors.
    PrefabManager::Clear();
    EXPECT_FALSE(Spawn("missing"));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Asset Error : Commit null missing", "[PrefabPool] failed load asset missing"));
}

TEST_F(PrefabPoolTest, IdleInstancesGoOneAFrameAndIdleTemplatesLater) {
    const Handle<GameObject> a = Spawn();
    const Handle<GameObject> b = Spawn();
    const Handle<GameObject> used = Spawn();
    RunSeconds(5);
    Pool::GreenRecycle(a);
    Pool::GreenRecycle(b);
    RunSeconds(34);
    EXPECT_TRUE(a && b);
    // `b`, parked last, goes first, and `a` is still there in that same frame, so one frame
    // destroys no more than one idle instance.
    ASSERT_TRUE(RunUntil([&] { return !b; }, 120));
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_FALSE(a);
    SweepUnusedAssets();
    EXPECT_TRUE(AssetBundleManager::GetAsset("box"));

    Time::Skip(180);
    // A loading scene holds the idle template back; once the flag is off, the same 11 seconds and
    // sweep release it.
    AssetBundleManager::Current().sceneLoading = true;
    RunSeconds(11);
    SweepUnusedAssets();
    EXPECT_TRUE(AssetBundleManager::GetAsset("box"));
    AssetBundleManager::Current().sceneLoading = false;
    RunSeconds(11);
    SweepUnusedAssets();
    EXPECT_FALSE(AssetBundleManager::GetAsset("box"));
    // The instance in use outlives its template, and a new spawn works again after the release.
    EXPECT_TRUE(used && Spawn());
}

TEST_F(PrefabPoolTest, ClearKeepsInstancesInUseRecyclable) {
    const Handle<GameObject> used = Spawn();
    const Handle<GameObject> parked = Spawn();
    Pool::GreenRecycle(parked);
    PrefabManager::Clear();
    SweepUnusedAssets();
    EXPECT_FALSE(parked || AssetBundleManager::GetAsset("box"));
    // The pool still knows `used` as its own after the clearing, so it is parked and reused, not
    // destroyed like a stranger.
    Pool::GreenRecycle(used);
    EXPECT_EQ(Spawn(), used);
}

TEST_F(PrefabPoolTest, AnAsynchronousPoolFillsItsShellsOneAFrameAndReusesThem) {
    PrefabPool& pool = PrefabManager::AddPool<PrefabPool>("Effects", PrefabPool::Mode{.mIsAsync = true});
    const PrefabItemPtr first = pool.Spawn("box", parent->transform());
    const PrefabItemPtr second = pool.Spawn("box", parent->transform());
    // The item and its root exist at once, but `mGo` stays null until the template is loaded and
    // this shell's turn comes.
    EXPECT_TRUE(first->root && !first->mGo);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(first->mGo); }));
    EXPECT_FALSE(second->mGo);
    RunFrames();
    EXPECT_TRUE(second->mGo->transform().IsChildOf(second->root->transform()));

    const Handle<GameObject> instance = first->mGo;
    first->GreenRecycle();
    Time::Skip(31);
    RunFrames();
    pool.CheckCacheIdle(0);
    EXPECT_FALSE(instance);
    // The idle instance is gone but its shell was kept, and an emptied shell can be filled from
    // another path.
    EXPECT_EQ(pool.Spawn("watched", nullptr), first);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(first->mGo); }));
    EXPECT_TRUE(first->mGo->GetComponent<PrefabDestroyer>());

    first->GreenRecycle();
    // Here a second recycle is ignored. Were the item queued twice, both spawns below would return
    // it.
    first->GreenRecycle();
    EXPECT_EQ(pool.Spawn("watched", nullptr), first);
    EXPECT_NE(pool.Spawn("watched", nullptr), first);

    const PrefabItemPtr big = pool.Spawn("big", parent->transform());
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(big->mGo); }));
    // Filling a shell keeps the template's own scale.
    EXPECT_EQ(big->mGo->transform().LocalScale(), Vector3(3));
}

} // namespace
} // namespace peldram
