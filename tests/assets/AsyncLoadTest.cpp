/*
 * Follows asynchronous loads through the catalogue frame by frame, and then a ReadQueue with its
 * threads. A test adds content, installs it, posts requests and runs frames until they are done;
 * objects arrive in asset(), texts in data(). Counting the finished requests after a frame pins
 * down their order, the limits per frame and the effect of a synchronous load, an interruption or
 * a failure in between. Setting IsAppStarted switches to the limits used after start-up. The queue
 * tests at the end post their own jobs and control the threads directly.
 */
#include "assets/loading/ReadQueue.h"
#include "core/settings/GameGlobal.h"
#include "platform/engine/Application.h"
#include "platform/engine/models/Animator.h"
#include "platform/engine/models/ParticleSystem.h"
#include "support/CatalogueTest.h"

#include <semaphore>

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Catalogue = AssetBundleManager;

class AsyncLoadTest : public CatalogueTest {
protected:
    void Await(const RequestPtr& request) {
        ASSERT_TRUE(RunUntil([&] { return request->isDone(); })) << request->name();
    }

    // Adds files n0, n1, ... under a content folder.
    void AddNumbered(std::string_view folder, int count) {
        for (int i = 0; i < count; ++i)
            content.Add(Format("{0}/n{1}.txt", folder, i), std::to_string(i));
    }

    static std::vector<RequestPtr> PostNumbered(int count) {
        std::vector<RequestPtr> requests;
        for (int i = 0; i < count; ++i)
            requests.push_back(Catalogue::LoadAsync(Format("n{0}", i)));
        return requests;
    }

    // How many requests are done, counted from the first up to one that is not.
    static int DoneInOrder(const std::vector<RequestPtr>& requests) {
        // A gap ends the count: with requests 0, 1 and 3 done and 2 pending the result is 2, so a
        // load that overtakes another lowers the number a test sees.
        const auto pending = [](const RequestPtr& request) { return !request->isDone(); };
        return static_cast<int>(std::find_if(requests.begin(), requests.end(), pending) - requests.begin());
    }

    // A template that only loads the assets named.
    void AddTemplateNeeding(std::string_view name, std::initializer_list<std::string_view> needs) {
        // For the needs b and c the records read {"fileUrl": "b", "type": 10},{"fileUrl": "c",
        // "type": 10}. The comma comes before each record but the first, and no needs give an
        // empty list. The doubled braces are Format's escape for single ones.
        std::string records;
        for (const std::string_view need : needs)
            records += Format(R"({0}{{"fileUrl": "{1}", "type": 10}})", records.empty() ? "" : ",", need);
        content.Add(Format("packages/main/{0}.prefab", name),
                    R"({"components": {"PrefabRef": {"objData": [)" + records + "]}}}");
    }
};

using AsyncLoadThreads = AsyncLoadTest;

TEST_F(AsyncLoadTest, EverySourceGivesTheAssetThatASynchronousLoadThenShares) {
    content.Add("resources/builtin.svg", kPicture);
    content.Add("bundles/ui/bundled.svg", kPicture);
    content.Add("packages/main/record.svg", kPicture);
    content.Add("packages/main/stored.prefab", "{}");
    content.Add("resources/builtinText.txt", "one");
    content.Add("packages/main/file.txt", "two");
    Install();
    for (const char* name : {"builtin", "bundled", "record", "stored"}) {
        const RequestPtr request = Catalogue::LoadAsync(name);
        const int loads = Catalogue::Current().loadCount;
        EXPECT_EQ(Catalogue::LoadAsync(name), request);
        EXPECT_EQ(Catalogue::Current().loadCount, loads);
        EXPECT_TRUE(Catalogue::CheckAsyncRequest(name));
        EXPECT_FALSE(Catalogue::DestroyAsset(name));
        Await(request);
        EXPECT_TRUE(request->asset()) << name;
        EXPECT_EQ(Catalogue::Load(name), request->asset());
        EXPECT_EQ(Catalogue::LoadAsync(name)->asset(), request->asset());
        EXPECT_EQ(Catalogue::requestCount(), 0);
    }
    for (const auto& [name, text] : {std::pair{"builtinText", "one"}, {"file", "two"}}) {
        const RequestPtr request = Catalogue::LoadAsync(name);
        Await(request);
        EXPECT_FALSE(request->asset());
        EXPECT_EQ(request->data()->text(), text);
        EXPECT_EQ(Catalogue::LoadAsync(name)->data()->text(), text);
    }
}

TEST_F(AsyncLoadTest, ALoadThatNobodyHoldsStillArrivesAndItsRequestIsReusedClean) {
    content.Add("packages/main/a.svg", kPicture);
    content.Add("packages/main/b.svg", kPicture);
    Install();
    // The RequestPtr dies at the end of this statement, which leaves a raw pointer. It is compared
    // later but not dereferenced, because the request may belong to another load by then.
    const Request* dropped = Catalogue::LoadAsync("a").get();
    RunFrames(2);
    EXPECT_TRUE(Catalogue::GetAsset("a"));

    const RequestPtr next = Catalogue::LoadAsync("b");
    EXPECT_EQ(next.get(), dropped);
    EXPECT_FALSE(next->isDone() || next->asset());
}

TEST_F(AsyncLoadThreads, SteppedRunsFinishAFixedNumberOfReadsAFrameInPostingOrder) {
    AddNumbered("packages/main", 110);
    Install();
    AssetBundleWorker::EnableWork2(true);
    const std::vector<RequestPtr> requests = PostNumbered(110);
    RunFrames();
    EXPECT_EQ(DoneInOrder(requests), 100);

    // Of the 110 reads, 100 end in the first frame; once the application counts as started, a
    // frame ends 2. Flush(1) ends 2 more, which makes 104 and leaves 6.
    GameGlobal::Current().IsAppStarted = true;
    RunFrames();
    EXPECT_EQ(DoneInOrder(requests), 102);
    AssetBundleWorker::Flush(1);
    EXPECT_EQ(DoneInOrder(requests), 104);
    EXPECT_EQ(Catalogue::requestCount(), 6);
    EXPECT_EQ(requests[103]->data()->text(), "103");
}

TEST_F(AsyncLoadThreads, FreeResetAndShutdownEndLoadsInFlightWithoutSpoilingTheirEntries) {
    AddNumbered("packages/main", 50);
    AddTemplateNeeding("scene", {"n1"});
    Install();
    for (void (*interrupt)() : {&AssetBundleWorker::Reset, &Catalogue::Free}) {
        AssetBundleWorker::EnableWork2(true);
        std::vector<RequestPtr> requests = PostNumbered(50);
        // The boosted scene still waits for n1, so it is in flight as request 50 beside the 50
        // plain reads, which makes 51. An interrupted request counts as done but has no result.
        requests.push_back(Catalogue::LoadAsyncBoost("scene"));
        interrupt();
        EXPECT_EQ(DoneInOrder(requests), 51);
        EXPECT_FALSE(requests[0]->data() || requests[50]->asset());

        Catalogue::Init();
        const RequestPtr again = Catalogue::LoadAsync("n7");
        Await(again);
        EXPECT_EQ(again->data()->text(), "7");
    }
    // These requests are held over Stop, so shutdown has to finish them while the test still has
    // pointers to them.
    const std::vector<RequestPtr> outliving = PostNumbered(50);
    Stop();
    EXPECT_EQ(DoneInOrder(outliving), 50);
}

TEST_F(AsyncLoadTest, AfterStartUpTenObjectsAdvanceAFrameAndTheBacklogSetsThePriority) {
    AddNumbered("bundles/ui", 35);
    Install();
    GameGlobal::Current().IsAppStarted = true;
    const std::vector<RequestPtr> requests = PostNumbered(35);
    for (const auto& [priority, done] :
         {std::pair{LoadingPriority::High, 10}, {LoadingPriority::Normal, 20}, {LoadingPriority::BelowNormal, 30}}) {
        // After each pair of frames 25, 15 and 5 requests are left, which goes with High, Normal
        // and BelowNormal.
        RunFrames(2);
        EXPECT_EQ(Application::Current().backgroundLoadingPriority, priority);
        EXPECT_EQ(DoneInOrder(requests), done);
    }

    // With forceSync one frame brings everything pending to its end, the five left over and the
    // missing name alike, and forceSyncCount rises by one.
    Catalogue::Current().forceSync = true;
    const RequestPtr forced = Catalogue::LoadAsync("missing");
    RunFrames();
    EXPECT_TRUE(forced->isDone());
    EXPECT_EQ(DoneInOrder(requests), 35);
    EXPECT_EQ(Catalogue::Current().forceSyncCount, 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Asset Error : Commit null missing"));
}

// Once all 25 wait for the part, five finish in that frame, and two a frame while twenty or fewer are left.
TEST_F(AsyncLoadTest, AfterStartUpACrowdOfWaitingTemplatesFinishesFasterThanAFew) {
    content.Add("packages/main/part.prefab", "{}");
    std::vector<std::string> names;
    for (int i = 0; i < 25; ++i)
        AddTemplateNeeding(names.emplace_back(Format("t{0}", i)), {"part"});
    Install();
    GameGlobal::Current().IsAppStarted = true;
    std::vector<RequestPtr> requests;
    for (const std::string& name : names)
        requests.push_back(Catalogue::LoadAsync(name));
    const auto isDone = [](const RequestPtr& request) { return request->isDone(); };
    std::vector<int> finished;
    for (int frame = 0, done = 0; frame < 50 && done < 25; ++frame) {
        RunFrames();
        const int now = static_cast<int>(std::ranges::count_if(requests, isDone));
        // exchange returns the old total while storing the new one: the step from 0 to 5 adds 5,
        // the next from 5 to 7 adds 2. Frames in which nothing finishes are left out, so the wait
        // for the part does not show in the list.
        if (now > done)
            finished.push_back(now - std::exchange(done, now));
    }
    EXPECT_EQ(finished, std::vector<int>({5, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
}

TEST_F(AsyncLoadTest, TheSweepWaitsForActiveRequestsAndSparesWhatTheyHold) {
    content.Add("packages/main/loose.svg", kPicture);
    content.Add("packages/main/slow.prefab", "{}");
    Install();
    // A Handle does not keep its object alive, so loose is free for the sweep, whereas slow is
    // held by its active request. The sweep has to wait for that request, and loose lives until
    // then.
    const Handle<Object> loose = Catalogue::Load("loose");
    const RequestPtr request = Catalogue::LoadAsync("slow");
    Catalogue::UnloadUnusedAssets();
    const Handle<Component> app = Application::Current().mainComponent;
    const RoutineId wait = app->StartRoutine(WaitForUnloadUnusedAssets());

    RunFrames(2);
    EXPECT_TRUE(loose && !request->isDone() && Catalogue::IsAssetUnsafe());
    ASSERT_TRUE(RunUntil([&] { return !app->IsRoutineRunning(wait); }));
    EXPECT_FALSE(loose || Catalogue::IsAssetUnsafe());
    EXPECT_TRUE(request->asset());
    EXPECT_FALSE(app->IsRoutineRunning(app->StartRoutine(WaitForUnloadUnusedAssets())));
    EXPECT_EQ(log.Count("Waiting for UnloadUnusedAssets"), 1);
}

TEST_F(AsyncLoadTest, BoostingReadsAtOnceButNeverFinishesAWaitingRequestTwice) {
    AddTemplateNeeding("plain", {});
    AddTemplateNeeding("scene", {"part"});
    content.Add("packages/main/part.prefab", "{}");
    Install();
    EXPECT_TRUE(Catalogue::LoadAsyncBoost("plain")->asset());

    // Unlike plain, which has nothing to wait for and is complete when the call returns, scene
    // needs part, so its request stays open. Boosting it again must return the same request
    // without a new load.
    const RequestPtr request = Catalogue::LoadAsyncBoost("scene");
    const int loads = Catalogue::Current().loadCount;
    EXPECT_EQ(Catalogue::LoadAsyncBoost("scene"), request);
    EXPECT_EQ(Catalogue::Current().loadCount, loads);
    EXPECT_FALSE(request->isDone());
    Await(request);
    EXPECT_TRUE(request->asset() && Catalogue::GetAsset("part"));
    RunFrames(5);
    EXPECT_EQ(Catalogue::requestCount(), 0);
}

TEST_F(AsyncLoadTest, ASynchronousLoadInTheMiddleOfARequestWins) {
    content.Add("packages/main/stored.prefab", "{}");
    Install();
    // The synchronous load cuts in after 0, 1 and 2 frames: first before the bundle is open, then
    // twice with it open. Each time the request has to end with the object that is already there.
    // Destroying the asset makes the next round load it anew.
    for (int frames = 0; frames < 3; ++frames) {
        const RequestPtr request = Catalogue::LoadAsync("stored");
        RunFrames(frames);
        EXPECT_EQ(Catalogue::OpenBundleCount(), frames > 0 ? 1 : 0);
        const Handle<Object> early = Catalogue::Load("stored");
        Await(request);
        EXPECT_EQ(request->asset(), early);
        EXPECT_TRUE(early && Catalogue::DestroyAsset("stored"));
    }
}

TEST_F(AsyncLoadTest, TheBackEdgeOfACycleCountsAsAMissingDependency) {
    // Loading a reaches b and then c while a is still unfinished, so c's need for a closes a
    // cycle, as does its need for itself. Both are logged once, although a needs c as well, and
    // the three templates still load.
    AddTemplateNeeding("a", {"b", "c"});
    AddTemplateNeeding("b", {"c"});
    AddTemplateNeeding("c", {"a", "c"});
    for (const bool async : {false, true}) {
        Install();
        if (async)
            Await(Catalogue::LoadAsync("a"));
        EXPECT_TRUE(Catalogue::Load("a") && Catalogue::GetAsset("b") && Catalogue::GetAsset("c"));
        EXPECT_THAT(log.TakeErrors(), ElementsAre("PrefabRef c: bad asset a", "PrefabRef c: bad asset c"));
    }
}

TEST_F(AsyncLoadTest, ReferencesFillTheirSlotsBeforeTheTemplateIsHandedOut) {
    content.Add("packages/main/skin.svg", kPicture);
    content.Add("packages/main/base.mat", R"({"shader": "Unlit/Text"})");
    content.Add("packages/main/Assets/Artists/Scene/_Material/Skin.asset", R"({
        "type": "MaterialRef", "mMaterial": "base",
        "mTextures": [{"mKey": "_Other", "mValue": "base"}, {"mKey": "_MainTex", "mValue": "skin"}]})");
    content.Add("packages/main/locked.asset", R"({"type": "Mesh", "isReadable": false})");
    content.Add("packages/main/Assets/Artists/Scene/_Mesh/Body.asset", R"({"type": "MeshRef", "mMesh": "locked"})");
    content.Add("packages/main/walk.asset", R"({"type": "AnimationClip"})");
    content.Add("packages/main/run.asset", R"({"type": "AnimationClip"})");
    // Types 0, 2 and 1 fill the material, mesh and clip, and type 8 adds a further clip. Type 5
    // offers Body to the particle renderer, whose mesh stays empty since locked is not readable,
    // and type 3 finds no slot. The errors come in the order of the records.
    content.Add("packages/main/hero.prefab", R"({"components": {
        "MeshFilter": {}, "ParticleSystemRenderer": {}, "Animation": {},
        "PrefabRef": {"objData": [
            {"obj": ".", "type": 0, "fileUrl": "Skin"}, {"obj": ".", "type": 2, "fileUrl": "Body"},
            {"obj": ".", "type": 5, "fileUrl": "Body"}, {"obj": ".", "type": 1, "fileUrl": "walk"},
            {"obj": ".", "type": 8, "fileUrl": "run"}, {"obj": ".", "type": 3, "fileUrl": "walk"}]}}})");
    for (const bool async : {false, true}) {
        Install();
        if (async)
            Await(Catalogue::LoadAsync("hero"));
        const Strong<GameObject> hero = Catalogue::Load<GameObject>("hero");
        SweepUnusedAssets();

        const auto renderer = hero->GetComponent<ParticleSystemRenderer>();
        EXPECT_EQ(renderer->SharedMaterial()->MainTexture()->Name(), "skin");
        EXPECT_EQ(hero->GetComponent<MeshFilter>()->sharedMesh->Name(), "locked");
        EXPECT_FALSE(renderer->mesh);
        EXPECT_EQ(hero->GetComponent<Animation>()->clip->Name(), "walk");
        EXPECT_TRUE(hero->GetComponent<Animation>()->GetClip("run"));
        EXPECT_FALSE(hero->GetComponent("PrefabRef"));
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre("MaterialRef texture _Other is bad : Assets/Artists/Scene/_Material/Skin",
                                "mesh depends by hero is not readable : Assets/Artists/Scene/_Mesh/Body",
                                "PrefabRef: the target of walk has no slot of type 3"));
    }
}

TEST_F(AsyncLoadTest, AStepThatThrowsFinishesItsRequestAndTheOthersGoOn) {
    AddNumbered("bundles/ui", 2);
    AddTemplateNeeding("scene", {"part"});
    AddTemplateNeeding("part", {});
    Install();
    // With this value the entry's load throws. The scene that depends on it must still end,
    // without an asset and with a single error.
    Catalogue::GetAssetInfo("part")->sourceData = 99;
    const RequestPtr scene = Catalogue::LoadAsync("scene");
    Await(scene);
    EXPECT_FALSE(scene->asset());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("AssetBundleManager.UpdateRequests error : ")));

    Catalogue::GetAssetInfo("n0")->sourceData = 99;
    const std::vector<RequestPtr> requests = PostNumbered(2);
    RunFrames(2);
    EXPECT_EQ(DoneInOrder(requests), 2);
    EXPECT_FALSE(requests[0]->data());
    EXPECT_EQ(requests[1]->data()->text(), "1");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("AssetBundleManager.UpdateRequests error : ")));
}

TEST_F(AsyncLoadThreads, AReadThatThrowsIsAFailureAndNotAnEmptyFile) {
    AddNumbered("packages/main", 2);
    Install();
    Catalogue::GetAssetInfo("n0")->sourceData = 99;
    const std::vector<RequestPtr> requests = PostNumbered(2);
    RunFrames();
    EXPECT_EQ(DoneInOrder(requests), 2);
    EXPECT_FALSE(requests[0]->data());
    // The thrown error comes first, with its text left open, then the line for a missing asset.
    // Empty data instead of null would make the failure look like a file with no text.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::_, "Asset Error : Commit null n0"));
}

struct CountingJob final : ReadQueue::Job {
    void OnWork() override { ++runs; }

    int runs = 0;
};

TEST(ReadQueueThreads, EveryJobRunsOnceAcrossStopsAndStarts) {
    // The jobs are declared before the queue and so destroyed after it, because the queue works on
    // these very objects.
    std::vector<CountingJob> jobs(2000);
    ReadQueue queue;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (i % 10 == 0) {
            queue.StopThread();
            queue.StartThread();
        }
        queue.EnableWork2(i % 4 != 0);
        queue.Post(jobs[i]);
        if (i % 7 == 0)
            queue.WorkOne();
    }
    // The loop ends once all 2000 jobs are back: a lost one would keep it spinning, and one run
    // twice fails the check on runs.
    for (std::size_t back = 0; back < jobs.size(); std::this_thread::yield()) {
        while (const auto* job = static_cast<CountingJob*>(queue.TakeFinished())) {
            EXPECT_EQ(job->runs, 1);
            ++back;
        }
    }
    EXPECT_EQ(queue.TakeOldest(), nullptr);
}

// Whether the disabled second thread passes a job by must not depend on how soon it runs. So it is made to decide while
// the test knows where it is: it finishes a job and, under the same lock, looks for the next one, before the test can
// see the finished job. The first thread is held all along.
TEST(ReadQueueThreads, TheSecondThreadServesOnlyWhileEnabled) {
    struct BlockingJob final : ReadQueue::Job {
        void OnWork() override {
            // started tells the test that a thread is inside the job, and mayEnd holds that thread
            // there until the test lets it go.
            started.release();
            mayEnd.acquire();
        }

        std::binary_semaphore started{0};
        std::binary_semaphore mayEnd{0};
    } blocker, secondBlocker;
    const auto awaitFinished = [](ReadQueue& queue) {
        ReadQueue::Job* job = nullptr;
        while (!(job = queue.TakeFinished()))
            std::this_thread::yield();
        return job;
    };
    CountingJob first;
    CountingJob second;
    ReadQueue queue;
    queue.StartThread();
    queue.Post(blocker);
    // The first thread must be inside blocker before the second is enabled, so that secondBlocker
    // can go to no other thread.
    blocker.started.acquire();
    queue.EnableWork2(true);
    queue.Post(secondBlocker);
    secondBlocker.started.acquire();
    queue.EnableWork2(false);

    // This job is in the queue before the second thread is let go, so that thread looks for work
    // with a job waiting and must pass it by. WorkOne then still finds it.
    queue.Post(first);
    secondBlocker.mayEnd.release();
    EXPECT_EQ(awaitFinished(queue), &secondBlocker);
    EXPECT_TRUE(queue.WorkOne());
    EXPECT_EQ(queue.TakeFinished(), &first);

    // Posted while the second thread is off, so EnableWork2 itself has to bring the thread to this
    // job.
    queue.Post(second);
    queue.EnableWork2(true);
    EXPECT_EQ(awaitFinished(queue), &second);
    EXPECT_EQ(second.runs, 1);
    blocker.mayEnd.release();
    EXPECT_EQ(queue.TakeOldest(), &blocker);
}

} // namespace
} // namespace peldram
