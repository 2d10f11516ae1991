#include "api/objects/UpdateComponent.h"
#include "platform/engine/Time.h"
#include "platform/engine/models/Animator.h"
#include "platform/toolkit/controls/UIButtonScale.h"
#include "platform/toolkit/controls/UIScaleTween.h"
#include "platform/toolkit/drawing/UIPanel.h"
#include "platform/tween/Tweens.h"
#include "script/LuaToVariables.h"
#include "support/ScreenTest.h"
#include "ui/images/VexaFlowTexture.h"
#include "ui/images/VexaLazyTexture.h"

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kHostFailure = "[SafeCall] : exception \n...";

// Scripts have `box` with the children `lid` and "10", and `gone`, which has been destroyed.
class GameObjectTest : public ScreenTest {
protected:
    GameObjectTest() { MakeObjects(); }

    void MakeObjects() {
        box = GameObject::Create("box");
        lid = GameObject::Create("lid", box->transform());
        GameObject::Create("10", box->transform())->AddComponent<UIPanel>();
        const Handle<GameObject> gone = GameObject::Create("gone");
        SetGlobal("box", box);
        SetGlobal("lid", lid);
        SetGlobal("gone", gone);
        gone->DestroyImmediate();
    }

    float Angle() const { return box->transform().LocalEulerAngles().z; }

    float DegreesTurnedIn(float seconds) {
        box->transform().SetLocalEulerAngles({});
        RunSeconds(seconds);
        return Angle();
    }

    Handle<GameObject> box;
    Handle<GameObject> lid;
};

TEST_F(GameObjectTest, ChildrenAreFoundByIndexOrPath) {
    Run("lid.GO_index = 7");
    ExpectValues(
        {{"box.GO_childCount, box:GO_GetChild(0).GO_index, box:GO_GetChild(2)", "2, 7, nil"},
         {"box:GO_Find('lid').GO_index, box:GO_Find('lid/hinge')", "7, nil"},
         {"lid.GO_parent.GO_childCount, box.GO_parent", "2, nil"},
         {"box:GO_GetComponent('UIPanel'), box:GO_GetComponent('UIPanel', 10)", "nil, nil"},
         {"box:GO_GetComponent('UIPanel', '10') ~= nil, box:GO_GetComponent('UIPanel', 1) ~= nil", "true, true"},
         {"box:GO_GetFontString(2), box.GO_depth, box.GO_self", "nil, nil, nil"}});
    ExpectErrors({{"box:GO_GetChild(-1)", kHostFailure},
                  {"box:GO_GetComponent('UIPanel', -1)", kHostFailure},
                  {"box:GO_GetComponent('Lock')", "bad type name : Lock"},
                  {"gone:GO_Find('lid')", kHostFailure},
                  {"return gone.GO_active", kHostFailure},
                  {"gone:GO_GetFontString()", "Cann't find text arguments: Component:GetFontString"},
                  {"box:GO_AddChild('lid')", "invalid arguments to method: GO_AddChild"}});
}

// Neither the object itself nor one above it is at a path, whatever the path: a lookup answers nothing, or fails.
TEST_F(GameObjectTest, APathNamesOnlyDescendants) {
    box->AddComponent<UIPanel>();
    lid->AddComponent<UIPanel>();
    lid->AddComponent<Animator>();
    ExpectValues(
        {{"box:GO_Find(), box:GO_Find(''), box:GO_Find('.'), box:GO_Find('..')", "nil, nil, nil, nil"},
         {"box:GO_Find('./lid'), box:GO_Find('lid/..'), box:GO_Find('lid') ~= nil", "nil, nil, true"},
         {"lid:GO_GetComponent('UIPanel', ''), lid:GO_GetComponent('UIPanel', '.')", "nil, nil"},
         {"lid:GO_GetComponent('UIPanel', '..'), box:GO_GetFontString('lid/..')", "nil, nil"},
         {"lid:GO_GetComponent('UIPanel', nil) ~= nil, box:GO_GetComponent('UIPanel', '10') ~= nil", "true, true"}});
    ExpectErrors({{"lid:Animator_Stop('.')", kHostFailure},
                  {"lid:Animator_Stop('..')", kHostFailure},
                  {"box:Animator_Play('open', 'lid/.')", kHostFailure}});
    EXPECT_TRUE(lid->GetComponent<Animator>()->IsEnabled());
}

TEST_F(GameObjectTest, EveryComponentClassIsFoundByItsName) {
    EXPECT_EQ(Eval("Morvid.AppLoad_GetInstance():GO_GetComponent('GameApp') ~= nil"), "true");
    for (const char* name : {"GameApp", "TcpClient", "LowMemoryManager", "AudioSourceMgr", "MBLocalization", "iap",
                             "iap_apple", "TouchInputProvider", "PrefabManager", "CameraFade", "AssetPoolManager",
                             "AssetBundleWorker", "GoogleAdMobMgr", "GoogleFirebaseMgr", "GoogleGDPRMgr",
                             "GoogleMobileAdsComponent", "AudioSource", "GlobalTimer", "UIImage"})
        EXPECT_EQ(Eval(std::string("box:GO_GetComponent('") + name + "')"), "nil") << name;
}

TEST_F(GameObjectTest, PooledChildrenAreReusedAndOthersDestroyed) {
    AddTemplate("coin", R"({"position": [5, 5], "scale": [2, 2]})");
    Install();
    MakeObjects();
    Run("coin = lid:GO_AddChild('coin'); coin.GO_index = 3");
    EXPECT_EQ(Eval("{coin:GO_GetPosition()}, {coin:GO_GetScale()}, lid.GO_childCount"), "{0, 0, 0}, {1, 1, 1}, 1");
    EXPECT_EQ(Run("lid:GO_DestroyChild(-1); lid:GO_DestroyChild(1); return lid.GO_childCount"), "1");
    EXPECT_EQ(Run("lid:GO_DestroyChild(0); return lid.GO_childCount, box:GO_AddChild('coin').GO_index"), "0, 3");
    EXPECT_EQ(Run("coin:GO_DestroySelf(); coin:GO_DestroySelf(); return box:GO_AddChild('coin').GO_index"), "0");
    RunFrames();
    EXPECT_EQ(Eval("Morvid.Check(coin)"), "false");
    Run("lid:GO_DestroySelf(); gone:GO_DestroySelf()");
    RunFrames();
    EXPECT_FALSE(lid);
    ExpectErrors({{"box:GO_AddChild('none')", "invalid arguments to method: GO_AddChild"}});
    log.TakeErrors();
}

TEST_F(GameObjectTest, ReparentingKeepsTheWorldPlacementAndRefusesARing) {
    Run("box:GO_SetPosition(10, 20, 30); lid:GO_SetPosition(1, 2); box.GO_parent = lid; box.GO_parent = box");
    EXPECT_EQ(Eval("box.GO_parent, lid.GO_worldPoint"), "nil, {x=11, y=22, z=30}");
    EXPECT_EQ(Run("lid.GO_parent = 5; return lid.GO_parent, lid:GO_GetPosition()"), "nil, 11, 22, 30");
    EXPECT_EQ(Run("lid.GO_parent = box:GO_GetComponent('Transform'); return lid:GO_GetPosition()"), "1, 2, 0");
}

TEST_F(GameObjectTest, WorldPointsAreRoundedUp) {
    Run("box.GO_worldPoint = {x = 10.25}; box:GO_SetScale(2, 2, '4'); box:GO_SetScale(2, 2, 'x')");
    Run("box:GO_RotateDegree(45); box:GO_RotateDegree(45); point = {x = 13, y = 5, z = -1}");
    ExpectValues({{"box:GO_GetScale()", "2, 2, 4"},
                  {"box:GO_WorldPointToLocal(point)", "{x=3, y=-1, z=0}"},
                  {"box:GO_WorldPointToLocal(point, 1.5)", "{x=3, y=5, z=-1}"}});
}

TEST_F(GameObjectTest, ComponentsAreSwitchedAndDeletedButNotTheTransform) {
    const Handle<Component> later = box->AddComponent<UIPanel>(), now = lid->AddComponent<UIPanel>();
    Run(R"(box:GO_EnableComponent("UIPanel", false)
           box:GO_DeleteComponent("UIPanel")
           lid:GO_DeleteComponent("UIPanel", true)
           lid:GO_DeleteComponent("UIPanel", true)
           lid:GO_DeleteComponent("Transform", true)
           box:GO_DeleteComponent("Transform"))");
    EXPECT_FALSE(later->IsEnabled());
    EXPECT_FALSE(now);
    RunFrames();
    EXPECT_FALSE(later);
    EXPECT_TRUE(box->transform().IsAlive() && lid->transform().IsAlive());
}

TEST_F(GameObjectTest, TheSelfTableExistsOnceTheBindingHasStarted) {
    AddModule("crate", "function OnLoad(self) self.loaded = true end");
    const Handle<LuaToVariables> binding = box->AddComponent<LuaToVariables>();
    binding->m_addon = "crate";
    EXPECT_EQ(Eval("box.GO_self"), "nil");
    binding->Init();
    binding->CallOnLoadFunction();
    EXPECT_EQ(Eval("box.GO_self.loaded"), "true");
}

TEST_F(GameObjectTest, AnUpdateFunctionMayFailReplaceItselfOrDeleteItsComponent) {
    Run(R"(calls = ""
           local function last()
               box:GO_DeleteComponent("UpdateComponent", true)
               collectgarbage()
               calls = calls .. "c"
           end
           box.GO_onUpdate = function()
               calls = calls .. "a"
               assert(#calls > 1, "too early")
               box.GO_onUpdate = last
               collectgarbage()
               calls = calls .. "b"
           end
           lid.GO_onUpdate = error
           lid.GO_onUpdate = nil)");
    RunFrames(5);
    EXPECT_EQ(Eval("calls"), "'aabc'");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("too early")));
    EXPECT_TRUE(lid->GetComponent<UpdateComponent>());
}

TEST_F(GameObjectTest, MovesSnapAndTakeTheirCurveAndSpeed) {
    const std::vector<Case> afterHalfASecond = {
        {"1", "50"}, {"1, 'inquad'", "25"}, {"1, 5", "25"}, {"25, 'Linear', true", "12"}, {"1.5, 'Linear', 1", "33"}};
    for (const Case& each : afterHalfASecond) {
        Run("box:GO_SetPosition(0, 0); box:GO_TweenPosition({x = 99.9}, " + each.lua + ")");
        RunSeconds(0.5f);
        EXPECT_NEAR(box->transform().LocalPosition().x, std::stof(each.expected), 1) << each.lua;
        EXPECT_EQ(Eval("box:GO_GetPosition() % 1"), "0");
    }
    ExpectErrors({{"box:GO_TweenPosition({x = 1}, 1, 'Wobbly')", kHostFailure}});
    EXPECT_FALSE(Tweens::IsTweening(box->transform()));
}

TEST_F(GameObjectTest, ACurveThatIsPassedMustBeNamed) {
    const Handle<UIPanel> panel = box->AddComponent<UIPanel>();
    const std::string noName =
        "[SafeCall] : exception \nan easing curve goes by its name or number, such as \"Linear\"";
    ExpectErrors({{"box:GO_TweenPosition({x = 1}, 1, nil)", noName},
                  {"box:GO_TweenVexaScale({x = 2}, {x = 3}, 1, false)", noName},
                  {"box:GO_TweenVexaSwing({x = 1}, 1, nil, 2)", noName},
                  {"box:GO_TweenVexaFade(0.5, 1, 1, {})", noName}});
    EXPECT_FALSE(Tweens::IsTweening(box->transform()));
    // What was set before the curve was read stays.
    EXPECT_EQ(std::tuple(box->transform().LocalScale().x, panel->Alpha()), std::tuple(2, 0.5f));
    RunSeconds(1);
    EXPECT_EQ(panel->Alpha(), 0.5f);
}

// Whatever the caller passes, nil included, is read as a number is; only what is left out takes the default.
TEST_F(GameObjectTest, AnOptionalArgumentThatIsPassedCountsEvenAsNil) {
    const std::vector<Case> secondsRunning = {
        {"GO_TweenVexaSwing({x = 10}, 0.25, 'Linear')", "endless"},
        {"GO_TweenVexaSwing({x = 10}, 0.25, 'Linear', nil)", "0.25"},
        {"GO_TweenVexaSwing({x = 10}, 0.25, 'Linear', 'x')", "0.25"},
        {"GO_TweenVexaSwing({x = 10}, 0.25, 'Linear', '3')", "0.75"},
        {"GO_TweenVexaTwist(15)", "0.48"},
        {"GO_TweenVexaTwist(15, nil, nil, nil)", "0"},
        {"GO_TweenVexaTwist(15, 'x', 'x', 'x')", "0"},
        {"GO_TweenVexaTwist(15, 2, 0.2)", "0.52"},
        {"GO_TweenVexaTwist(15, 2, nil, 0.1)", "0.2"},
        {"GO_TweenVexaTwist(15, nil, '0.1', {})", "0.2"},
    };
    for (const Case& each : secondsRunning) {
        Run("box:GO_TweenVexaKill(); box:" + each.lua);
        if (each.expected == "endless") {
            RunSeconds(5);
            EXPECT_TRUE(Tweens::IsTweening(box->transform())) << each.lua;
            continue;
        }
        const float seconds = std::stof(each.expected);
        if (seconds > 0) {
            RunSeconds(seconds - 0.05f);
            EXPECT_TRUE(Tweens::IsTweening(box->transform())) << each.lua;
        }
        RunSeconds(0.1f);
        EXPECT_FALSE(Tweens::IsTweening(box->transform())) << each.lua;
    }
}

TEST_F(GameObjectTest, AScaleTweenSetsAButtonsRestScaleOnlyAtItsEnd) {
    const Handle<UIButtonScale> button = box->AddComponent<UIButtonScale>();
    RunFrames();
    UIScaleTween::Begin(*box, Vector3(9), 5);
    Run("function grow() box:GO_TweenVexaScale({x = 0.5, y = 0.5}, {x = 2, y = 2, z = 2}, 1) end grow()");
    EXPECT_EQ(Run("box:GO_TweenVexaKill(1)"), "");
    RunFrames(5);
    EXPECT_EQ(Eval("box:GO_GetScale()"), "0.5, 0.5, 0");
    EXPECT_EQ(button->restScale, Vector3(1));
    EXPECT_EQ(Run("grow(); box:GO_TweenVexaKill(true); return box:GO_GetScale()"), "2, 2, 2");
    EXPECT_EQ(button->restScale, Vector3(2));
}

TEST_F(GameObjectTest, AnEndlessSwingStopsWhereItStands) {
    Run("box:GO_SetPosition(10, 0, 8); box:GO_TweenVexaSwing({x = 60, z = 5}, 1)");
    RunSeconds(3);
    EXPECT_EQ(Eval("box:GO_GetPosition()"), "70, 0, 0");
    RunSeconds(0.5f);
    EXPECT_EQ(Run("box:GO_TweenVexaKill(true); return box:GO_GetPosition()"), "40, 0, 4");
    Run("box:GO_TweenVexaSwing({y = 5}, 0.1, 'Linear', 2)");
    RunSeconds(1);
    EXPECT_EQ(Eval("box:GO_GetPosition()"), "40, 0, 4");
    EXPECT_FALSE(Tweens::IsTweening(box->transform()));
}

TEST_F(GameObjectTest, AFadeIsReplacedByTheNextButSurvivesAKill) {
    const Handle<UIPanel> panel = box->AddComponent<UIPanel>();
    Run("lid:GO_TweenVexaFade(0, 1, 1); box:GO_TweenVexaFade(1, 0, 9); box:GO_TweenVexaFade(0, 0.5, 1, 'Linear')");
    Run("box:GO_TweenVexaKill(true)");
    RunSeconds(0.5f);
    EXPECT_NEAR(panel->Alpha(), 0.25f, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(panel->Alpha(), 0.5f);
}

TEST_F(GameObjectTest, ATwistRunsWhileTheGameIsPausedAndEndsUpright) {
    Time::SetScale(0);
    Run("box:GO_RotateDegree(30); box:GO_TweenVexaTwist(15)");
    RunFrames(3);
    EXPECT_GT(Angle(), 31);
    Run("box:GO_TweenVexaTwist(15)");
    EXPECT_EQ(Angle(), 0);
    RunSeconds(0.45f);
    EXPECT_TRUE(Tweens::IsTweening(box->transform()));
    RunSeconds(0.05f);
    EXPECT_FALSE(Tweens::IsTweening(box->transform()));
}

TEST_F(GameObjectTest, PunchesAndShakesEndWhereTheyBegan) {
    for (const char* effect : {"box:GO_TweenVexaPunch({x = 20}, 0.5)", "box:GO_ShakePosition(0.5, 20, 20)"}) {
        Run(effect);
        RunFrames(4);
        EXPECT_NE(Eval("box:GO_GetPosition()"), "0, 0, 0") << effect;
        RunSeconds(0.5f);
        EXPECT_EQ(box->transform().LocalPosition(), Vector3(0)) << effect;
    }
}

TEST_F(GameObjectTest, RoutinesTurnTwiceAsFastAndOnlyTheNewestPauses) {
    const std::pair<const char*, float> degreesInASecond[] = {
        {"2, 5", 0}, {"4", 20}, {"1, 30", 60}, {"1, 30", 120}, {"2, 0.5", 90}, {"4, 90", 90}, {"9", 90}, {"3", 0}};
    RunSeconds(1);
    for (const auto& [arguments, degrees] : degreesInASecond) {
        Run("box:GO_TweenVexaRotate(" + std::string(arguments) + ")");
        EXPECT_NEAR(DegreesTurnedIn(1), degrees, 1.5f) << arguments;
    }
}

TEST_F(GameObjectTest, TheFlowLightKeepsWhatIsNotGiven) {
    box->AddComponent<VexaLazyTexture>();
    const Handle<VexaFlowTexture> light = box->AddComponent<VexaFlowTexture>();
    Run("box:GO_TweenVexaFlowLight(nil, 0.5); lid:GO_TweenVexaFlowLight(1, 1)");
    EXPECT_EQ(light->mTimeInteval, 3);
    EXPECT_EQ(light->mUvSpeed, 0.5f);
}

TEST_F(GameObjectTest, AnimatorsAreDrivenOnTheObjectOrANamedChild) {
    const Handle<Animator> animator = lid->AddComponent<Animator>();
    const Handle<AnimationClip> clip = Create<AnimationClip>();
    clip->length = 1.5f;
    animator->controller = Create<AnimatorController>();
    animator->controller->states = {{"shut", {}}, {"open", clip}};

    Run("lid:Animator_PlayByParam('swing', 2, 'open', 0.25); box:Animator_Stop('lid')");
    EXPECT_EQ(Eval("lid:Animator_GetCurrentStateLength()"), "1.5");
    EXPECT_EQ(std::tuple(animator->GetFloat("swing"), animator->NormalizedTime(), animator->IsEnabled()),
              std::tuple(2, 0.25f, false));
    Run("lid:GO_PlayAnimation('shut', 3)");
    EXPECT_EQ(std::tuple(animator->GetFloat("swing"), animator->speed, animator->IsEnabled()), std::tuple(0, 3, true));
    Run("lid:Animator_Play('open', ''); box:GO_PlayAnimation('open')");
    EXPECT_EQ(animator->CurrentState()->name, "open");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("bad arg 3, need child name.", "GO_PlayAnimation err.not find Animator"));
    ExpectErrors({{"box:Animator_Play('open')", kHostFailure},
                  {"box:Animator_Stop('hinge')", kHostFailure},
                  {"box:Animator_GetCurrentStateLength()", kHostFailure}});
}

TEST_F(GameObjectTest, MostEffectsIgnoreAnObjectThatIsGone) {
    Run(R"(for name in ("Scale Swing Fade Twist Kill FlowLight Punch AnimSprite"):gmatch("%a+") do
               gone["GO_TweenVexa" .. name](gone)
           end
           gone:GO_TweenPosition())");
    ExpectErrors({{"gone:GO_TweenVexaRotate(1)", kHostFailure},
                  {"gone:GO_ShakePosition(1, 1, 1)", kHostFailure},
                  {"gone:GO_PlayAnimation('open')", kHostFailure}});
}

} // namespace
} // namespace peldram
