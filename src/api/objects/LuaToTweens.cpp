// The scene objects' one-call motion effects. A tween is found again by the object's transform, and a fade by the
// object itself, so that killing the one leaves the other. Most do nothing for an object that is gone.
#include "api/objects/LuaToGameObject.h"
#include "api/objects/Rotate2DComponent.h"
#include "core/Format.h"
#include "platform/toolkit/controls/UIButtonScale.h"
#include "platform/toolkit/controls/UIScaleTween.h"
#include "platform/toolkit/controls/UISpriteAnimation.h"
#include "platform/toolkit/drawing/UIPanel.h"
#include "script/LuaRgsHelper.h"
#include "ui/bindings/LuaToScriptObject.h"
#include "ui/effects/TweenExtension.h"
#include "ui/images/VexaFlowTexture.h"

namespace peldram {

using namespace LuaRgsHelper;

namespace {

// Left out, it is the function's own curve. Given, it must name one: nil or a flag is no text and names none.
using EaseName = OptionalArg<std::optional<std::string_view>>;
// Only a number counts; anything else keeps what there is.
using IfNumber = std::optional<float>;
// Only true and false count.
using StrictFlag = std::optional<bool>;

// Called before the tween is made, so that an unknown name starts none.
Ease ChooseEase(const EaseName& name, Ease fallback) {
    if (!name)
        return fallback;
    const std::optional<std::string_view>& text = *name;
    if (const std::optional<Ease> ease = text ? ParseEase(*text) : std::nullopt)
        return *ease;
    throw std::invalid_argument(text ? Format("there is no easing curve \"{0}\"", *text)
                                     : "an easing curve goes by its name or number, such as \"Linear\"");
}

template <class T>
Handle<T> ComponentOf(const GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

void TweenPosition(Transform* self, Vector3 to, float duration, EaseName easeName, StrictFlag speedBased) {
    if (!self)
        return;
    // The old tween goes before the name of the curve is checked, so a call with an unknown name
    // still stops the motion.
    Tweens::Kill(*self);
    const Ease ease = ChooseEase(easeName, Ease::Linear);
    Tweens::LocalMove(*self, to, duration).SetSnapping().SetEase(ease).SetSpeedBased(speedBased.value_or(false));
}

void TweenScale(Handle<GameObject> self, Vector3 from, Vector3 to, float duration, EaseName easeName) {
    if (!self)
        return;
    Tweens::Kill(self->transform());
    // Left running, it would compete with this tween for the scale.
    if (const Handle<UIScaleTween> rival = self->GetComponent<UIScaleTween>())
        rival->SetEnabled(false);
    // Set before the curve is checked, so an unknown name leaves the object at its starting scale.
    self->transform().SetLocalScale(from);
    const Ease ease = ChooseEase(easeName, Ease::InOutBack);
    // The callback holds a handle because the object may be gone by the end; ComponentOf then gets
    // null and nothing happens. Otherwise a UIButtonScale takes the final scale as its resting
    // one, so that it does not go back to the old size.
    Tweens::Scale(self->transform(), to, duration).SetEase(ease).OnComplete([self, to] {
        if (const Handle<UIButtonScale> button = ComponentOf<UIButtonScale>(self.Get()))
            button->restScale = to;
    });
}

void TweenSwing(Transform* self, Vector3 offset, float duration, EaseName easeName, OptionalArg<int> loops) {
    constexpr int kEndless = -1;
    if (!self)
        return;
    Tweens::Kill(*self);
    const Ease ease = ChooseEase(easeName, Ease::Linear);
    // Read after the kill, so a new swing starts from wherever the last tween left the object.
    // From (10, 20) an offset of (5, 0) swings to (15, 20) and back, and the end's z is 0 whatever
    // the offset says.
    const Vector3 end = self->LocalPosition() + offset;
    Tweens::LocalMove(*self, {end.x, end.y, 0}, duration)
        .SetSnapping()
        .SetLoops(loops.value_or(kEndless), LoopType::Yoyo)
        .SetEase(ease);
}

void TweenFade(GameObject* self, float from, float to, float duration, EaseName easeName) {
    if (!self)
        return;
    // Runs before the panel is looked up, so an earlier fade ends even if the panel has been
    // removed since.
    Tweens::Kill(*self);
    const Handle<UIPanel> panel = self->GetComponent<UIPanel>();
    if (!panel)
        return;
    panel->SetAlpha(from);
    const Ease ease = ChooseEase(easeName, Ease::InOutBack);
    // Aimed at the object, since that is what the kill above looks for; otherwise the next fade
    // would run beside this one.
    TweenExtension::DOFade(*panel, to, duration).SetTarget(*self).SetEase(ease);
}

void TweenTwist(Handle<Transform> self, float angle, OptionalArg<int> vibrato, OptionalArg<float> duration,
                OptionalArg<float> interval) {
    if (!self)
        return;
    // Brings the earlier tween to its end instead of leaving the object halfway.
    Tweens::Kill(self, true);
    Sequence& twist = Tweens::MakeSequence();
    // Two punches with a pause after each take 2 * (0.18 + 0.06) = 0.48 seconds with the defaults.
    for (int i = 0; i < 2; ++i) {
        twist.Append(Tweens::PunchRotation(*self, {0, 0, angle}, duration.value_or(0.18f), vibrato.value_or(2), 1));
        twist.AppendInterval(interval.value_or(0.06f));
    }
    // Ends with no local rotation at all, so a tilt the object had before the twist is lost.
    twist.AppendCallback([self] { self->SetLocalEulerAngles({}); });
    // Target and id are what a later kill by transform finds. On unscaled time the twist also runs
    // while the game's time stands still.
    twist.SetTarget(self).SetId(self).SetUnscaledTime();
}

void TweenKill(Transform* self, StrictFlag complete) {
    if (self)
        Tweens::Kill(*self, complete.value_or(false));
}

void TweenRotate(GameObject& self, int mode, IfNumber value) {
    enum Mode { kPlay = 1, kWait, kStop, kPlayUpdate };
    constexpr float kDefaultSpeed = 20;
    // Adds the component if it is missing, whatever the mode, so even a stop or an unknown mode
    // leaves one on the object.
    Rotate2DComponent& rotation = *Rotate2DComponent::CheckArg(self);
    switch (mode) {
    case kPlay:
        // Degrees a second for one step a frame, but a routine takes two: the default of 20 turns
        // by about 40 here and by 20 in kPlayUpdate. Playing again adds another routine on top.
        rotation.YO_angleSpeed = value.value_or(kDefaultSpeed);
        rotation.Play();
        break;
    case kWait:
        rotation.Wait(value.value_or(0));
        break;
    case kStop:
        // Stop ends the routines only; without this, turning once a frame would go on.
        rotation.YO_angleUpdate = false;
        rotation.Stop();
        break;
    case kPlayUpdate:
        rotation.YO_angleSpeed = value.value_or(kDefaultSpeed);
        rotation.PlayUpdate();
        break;
    }
}

void TweenFlowLight(GameObject* self, IfNumber interval, IfNumber speed) {
    const Handle<VexaFlowTexture> light = ComponentOf<VexaFlowTexture>(self);
    if (!light)
        return;
    // Both settings are in place before the light plays again, so the new run uses them.
    light->mTimeInteval = interval.value_or(light->mTimeInteval);
    light->mUvSpeed = speed.value_or(light->mUvSpeed);
    light->RetryTexture();
    light->PlayOnceAgain();
}

void TweenPunch(GameObject* self, Vector3 punch, float duration) {
    if (self)
        TweenExtension::DOSpritePunch(*self, punch, duration);
}

void TweenAnimSprite(GameObject* self) {
    if (const Handle<UISpriteAnimation> animation = ComponentOf<UISpriteAnimation>(self))
        animation->Restart();
}

} // namespace

void LuaToGameObject::AddTweenFunctions() {
    FunctionX("GO_ShakePosition", LuaToScriptObject::ShakePosition);
    FunctionX("GO_TweenPosition", TweenPosition);
    FunctionX("GO_TweenVexaScale", TweenScale);
    FunctionX("GO_TweenVexaSwing", TweenSwing);
    FunctionX("GO_TweenVexaFade", TweenFade);
    FunctionX("GO_TweenVexaTwist", TweenTwist);
    FunctionX("GO_TweenVexaKill", TweenKill);
    FunctionX("GO_TweenVexaRotate", TweenRotate);
    FunctionX("GO_TweenVexaFlowLight", TweenFlowLight);
    FunctionX("GO_TweenVexaPunch", TweenPunch);
    FunctionX("GO_TweenVexaAnimSprite", TweenAnimSprite);
}

} // namespace peldram
