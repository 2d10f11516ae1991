/*
 * Checks how long the asset pools keep what they load, by running a test application for set
 * numbers of seconds and frames. The fixture adds its content, StartPools installs it and starts
 * the pools, and a test that needs further files adds them before that. A pool entry moves between
 * none, async, done and fail, while the catalogue holds the asset itself, so several tests look at
 * both. The last two tests install content without starting the pools.
 */
#include "assets/GameResident.h"
#include "assets/pools/AssetPoolManager.h"
#include "platform/toolkit/drawing/UIPanel.h"
#include "platform/toolkit/images/UITexture.h"
#include "support/CatalogueTest.h"

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AssetPoolTest : public CatalogueTest {
protected:
    AssetPoolTest() {
        for (const char* name : {"a", "b"}) {
            content.Add(Format("packages/main/{0}.svg", name), kPicture);
            content.Add(Format("packages/main/{0}Mat.mat", name),
                        Format(R"({{"shader": "Unlit/Text", "mainTexture": "{0}"}})", name));
        }
        content.Add("packages/main/box.prefab", "{}");
    }

    void StartPools() {
        Install();
        AssetPoolManager::Init();
    }

    static AssetPool_Texture& Textures() { return *AssetPoolManager::mTexturesPool(); }

    static void Draw(Handle<Texture> texture) {
        const Handle<UIPanel> panel = GameObject::Create("panel")->AddComponent<UIPanel>();
        GameObject::Create("picture", panel->transform())->AddComponent<UITexture>()->SetMainTexture(texture);
    }

    static Handle<UIAtlas> LoadedLazyAtlas(std::string material) {
        const Handle<UIAtlas> atlas = GameObject::Create("atlas")->AddComponent<UIAtlas>();
        atlas->mLazy = true;
        atlas->SetFileUri(std::move(material));
        atlas->GetMaterial();
        return atlas;
    }

    // Up to just after the texture pool's first look, which finds that something was loaded.
    void RunToFirstLook() { RunSeconds(30.5f); }
};

TEST_F(AssetPoolTest, AnAsynchronousEntryIsSharedAndLoadsAgainOnceItsAssetIsDestroyed) {
    StartPools();
    const AssetPool::CachePtr entry = Textures().LoadAsync("a");
    EXPECT_TRUE(entry->isAsync());
    EXPECT_EQ(Textures().LoadAsync("a"), entry);
    ASSERT_TRUE(RunUntil([&] { return entry->isDone(); }));
    EXPECT_EQ(entry->asset(), AssetBundleManager::GetAsset("a"));
    // Another pool is asked for the same name. The catalogue has the asset by now, so even an
    // asynchronous entry is done in the same call.
    EXPECT_TRUE(AssetPoolManager::mSoundsPool()->LoadAsync("a")->isDone());

    // The test still holds the entry when its asset is gone. The entry has to notice this and fall
    // back to none, from where LoadAsync can start it again.
    entry->asset()->DestroyImmediate();
    EXPECT_TRUE(entry->isNone());
    EXPECT_TRUE(entry->LoadAsync() && entry->isAsync());
    ASSERT_TRUE(RunUntil([&] { return entry->isDone(); }));
    entry->asset()->DestroyImmediate();
    EXPECT_TRUE(Textures().LoadAsset<Texture>("a"));
}

TEST_F(AssetPoolTest, AFailureIsRememberedPastTheIdleCheckUntilTheReset) {
    StartPools();
    EXPECT_FALSE(Textures().Load("now"));
    const AssetPool::CachePtr later = Textures().LoadAsync("later");
    ASSERT_TRUE(RunUntil([&] { return later->isFail(); }));
    // The synchronous failure logs two lines, one from the catalogue and one from the pool; the
    // asynchronous one logs the catalogue's alone. After the reset the pool tries again, yet the
    // catalogue does not repeat its line.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Asset Error : Commit null now", "[AssetPool] failed load asset now",
                                              "Asset Error : Commit null later"));
    RunSeconds(61);
    for (const char* name : {"now", "later"})
        EXPECT_FALSE(Textures().Load(name) || Textures().LoadAsync(name));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    AssetPoolManager::Reset();
    EXPECT_FALSE(Textures().Load("now"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("[AssetPool] failed load asset now"));
}

TEST_F(AssetPoolTest, HoldsAnAssetUntilNobodyHasAskedForTwoMinutes) {
    StartPools();
    const AssetPool::CachePtr idle = Textures().Load("a");
    const AssetPool::CachePtr used = Textures().Load("b");
    RunSeconds(115);
    SweepUnusedAssets();
    // Load renews the used entry at 115 seconds, while a mere isDone does not renew the idle one.
    // At 160 seconds idle is past two minutes and used is at 45 seconds, so the second sweep takes
    // a.
    EXPECT_TRUE(idle->isDone() && used->Load());
    RunSeconds(45);
    SweepUnusedAssets();
    EXPECT_TRUE(idle->isNone() && used->isDone());
    EXPECT_FALSE(AssetBundleManager::GetAsset("a"));

    const AssetPool::CachePtr box = AssetPoolManager::mPrefabPool()->Load("box");
    AssetPoolManager::Clear();
    EXPECT_TRUE(used->isNone() && box->isDone());
}

TEST_F(AssetPoolTest, UndrawnLazyAtlasesAreUnloadedAfterAPeriodWithoutLoads) {
    for (const int count : {2, 8}) {
        StartPools();
        std::vector<Handle<UIAtlas>> atlases;
        for (int i = 0; i < count; ++i)
            atlases.push_back(LoadedLazyAtlas(i % 2 == 0 ? "aMat" : "bMat"));
        // Even places use aMat with texture a, odd ones bMat with texture b. So place count - 2 (0
        // or 6) shares the drawn texture, and the last place (1 or 7) the undrawn one.
        const Handle<Texture> drawn = atlases[0]->GetTexture();
        const Handle<Texture> undrawn = atlases[1]->GetTexture();
        Draw(drawn);

        RunToFirstLook();
        // This load falls into the first period, so the look at its end unloads nothing. The
        // second period has no load, and the undrawn texture goes.
        AssetBundleManager::Load("box");
        RunFrames(AssetPool_Texture::delay);
        EXPECT_TRUE(undrawn);
        RunFrames(AssetPool_Texture::delay);
        EXPECT_FALSE(undrawn);
        EXPECT_EQ(atlases[count - 2]->GetTexture(), drawn);
        EXPECT_TRUE(drawn);

        const int registered = log.Count("UIAtlas Register");
        Textures().RegisterLazyAtlas(*atlases[0]);
        EXPECT_TRUE(atlases.back()->SpriteTexture());
        EXPECT_EQ(log.Count("UIAtlas Register"), registered + 1);
    }
}

TEST_F(AssetPoolTest, OfferedTexturesAreDestroyedOneALookUnlessDrawnOrNotFromAPackage) {
    content.Add("resources/builtin.svg", kPicture);
    StartPools();
    const Handle<Texture> made = Texture::Create(Image(1, 1));
    const Handle<Texture> packaged = Textures().LoadAsset<Texture>("a");
    const Handle<Texture> drawn = Textures().LoadAsset<Texture>("b");
    const AssetPool::CachePtr builtin = Textures().Load("builtin");
    Draw(drawn);
    RunToFirstLook();
    // The last offer is looked at first: made goes after one delay, then a, whose look comes
    // delayReduce frames sooner. The looks after that leave b, which is drawn, and drop the pool's
    // entry for builtin while the catalogue keeps its asset.
    for (const char* path : {"builtin", "b", "a"})
        Textures().Add(path);
    Textures().Add(*made);

    RunFrames(AssetPool_Texture::delay);
    EXPECT_TRUE(!made && packaged);
    RunFrames(AssetPool_Texture::delay - AssetPool_Texture::delayReduce);
    EXPECT_FALSE(packaged);
    RunFrames(2 * AssetPool_Texture::delay);
    EXPECT_TRUE(drawn && builtin->isNone() && AssetBundleManager::GetAsset("builtin"));
}

TEST_F(AssetPoolTest, ATemplateGetsItsWidgetsTextureByReference) {
    // The target "." is the template's own object, so a goes to the UITexture beside the
    // PrefabRef, and the instance has it too.
    content.Add("packages/main/card.prefab", R"({"components": {
        "UITexture": {}, "PrefabRef": {"objData": [{"obj": ".", "type": 7, "fileUrl": "a"}]}}})");
    Install();
    const Handle<GameObject> card = AssetBundleManager::Load<GameObject>("card")->Instantiate();
    EXPECT_EQ(card->GetComponent<UITexture>()->GetTexture()->Name(), "a");
}

TEST_F(AssetPoolTest, ResidentAssetsOutlastSweepsButNeedTheFlowLight) {
    content.Add("packages/main/gl-shader/PARTICLE/PENCIL.mat", R"({"shader": "Unlit/Text"})");
    content.Add("packages/main/gl-shader/PARTICLE/BRUSH.mat", R"({"shader": "Unlit/Text"})");
    content.Add("packages/main/font-stable/WORDART-1002.prefab", "{}");
    Install();
    // PENCIL has its file and still stays unset while the flow light is missing.
    EXPECT_FALSE(GameResident::LoadToGame() || GameResident::Current().PENCIL);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Asset Error : Commit null gl-shader/GFX/FLOWLIGHT"));

    content.Add("packages/main/gl-shader/GFX/FLOWLIGHT.svg", kPicture);
    Install();
    EXPECT_TRUE(GameResident::LoadToGame());
    SweepUnusedAssets();
    const GameResident& resident = GameResident::Current();
    EXPECT_TRUE(resident.gFLOWLIGHT && resident.PENCIL && resident.BRUSH && resident.WORDART_1002);
}

} // namespace
} // namespace peldram
