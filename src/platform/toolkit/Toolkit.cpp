/*
 * Hooks the toolkit into three stages of the frame and answers requests for shaders and fonts. At
 * Deliver it notices a new screen size, at DispatchInput it sends out pointer events, and at
 * Layout it updates the draw calls and then runs the render callbacks. The static functions work
 * on the current Toolkit, which owns the hooks, the kept fonts and the names already reported as
 * missing.
 */
#include "platform/toolkit/Toolkit.h"

#include "core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/objects/ObjectTable.h"
#include "platform/toolkit/controls/UIButton.h"
#include "platform/toolkit/controls/UIButtonScale.h"
#include "platform/toolkit/controls/UIInputField.h"
#include "platform/toolkit/controls/UIScaleTween.h"
#include "platform/toolkit/controls/UISlider.h"
#include "platform/toolkit/controls/UISpriteAnimation.h"
#include "platform/toolkit/controls/UIToggle.h"
#include "platform/toolkit/drawing/Compositor.h"
#include "platform/toolkit/drawing/UIRoot.h"
#include "platform/toolkit/images/LineRenderer.h"
#include "platform/toolkit/images/RawImage.h"
#include "platform/toolkit/images/UI2DSprite.h"
#include "platform/toolkit/images/UIColorBox.h"
#include "platform/toolkit/images/UISprite.h"
#include "platform/toolkit/images/UITexture.h"
#include "platform/toolkit/input/PointerDispatcher.h"
#include "platform/toolkit/input/UIEventListener.h"
#include "platform/toolkit/text/UILabel.h"

namespace peldram {
namespace {

Vector2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

// Fills the given member on first use. A null result is not kept as an answer, so the next request
// calls the hook again.
Handle<Font> LoadOnce(Strong<Font>& font, const std::function<Handle<Font>()>& load) {
    if (!font && load)
        font = load();
    return font;
}

// From the root down, as a template's paths are written.
std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (Handle<Transform> parent = object.transform().Parent(); parent; parent = parent->Parent())
        path = parent->gameObject().Name() + "/" + path;
    return path;
}

} // namespace

// Members are built in this order and destroyed in reverse, so the compositor is there before the
// other two and outlasts them.
struct Toolkit::Services {
    Compositor compositor;
    HitTester hitTester;
    PointerDispatcher pointers;
};

// Taking the size here keeps the first frame from counting as a resize, unless the size has
// changed by then.
Toolkit::Toolkit() : mScreenSize(ScreenSize()), mServices(std::make_unique<Services>()) {
    // The callbacks capture this object and use its services. The list is declared after
    // mServices, so it is destroyed first.
    mStages = {
        Engine::On(FrameStage::Deliver, [this] { NoticeResize(); }),
        Engine::On(FrameStage::DispatchInput, [this] { mServices->pointers.Dispatch(); }),
        Engine::On(FrameStage::Layout,
                   [this] {
                       mServices->compositor.Update();
                       mServices->compositor.CallRenderCallbacks();
                   }),
    };
}

// Defined here, where Services is complete, because the unique_ptr has to delete it.
Toolkit::~Toolkit() = default;

Handle<Shader> Toolkit::LoadShader(std::string_view name) {
    // A hook replaces the built-in lookup entirely: when it returns null, Shader::Find is not
    // tried.
    return Hooks().loadShader ? Hooks().loadShader(name) : Shader::Find(name);
}

Handle<Font> Toolkit::DefaultFont() {
    return LoadOnce(Current().mDefaultFont, Hooks().loadDefaultFont);
}

Handle<Font> Toolkit::FallbackFont() {
    return LoadOnce(Current().mFallbackFont, Hooks().loadFallbackFont);
}

Subscription Toolkit::OnScreenResize(std::function<void()> callback) {
    return Current().mResizeCallbacks.Subscribe(std::move(callback));
}

void Toolkit::BuildDrawCalls() {
    // Runs the update alone; the render callbacks stay with the Layout stage.
    Compositor::Current().Update();
}

void Toolkit::ReportMissingPicture(std::string_view name, std::string_view where, const Component& asker) {
    // The insertion succeeds only the first time. The name alone is the key, so a second object
    // that asks for the same missing picture is not reported.
    if (Current().mMissingPictures.emplace(name).second)
        FWDebugUtil::LogWarning("There is no picture \"{0}\" {1}, which {2} asks for", name, where,
                                PathOf(asker.gameObject()));
}

void Toolkit::NoticeResize() {
    // The exchange stores the new size and hands back the old one for the comparison. The member
    // is therefore already current when the roots and callbacks run.
    if (std::exchange(mScreenSize, ScreenSize()) == ScreenSize())
        return;
    for (const Handle<UIRoot>& root : ObjectTable::Current().FindAll<UIRoot>()) {
        // Inactive or disabled roots are passed over here, so a resize does not rescale them.
        if (root->IsActiveAndEnabled())
            root->Rescale();
    }
    // Last, so that callbacks which measure the layout find the active roots rescaled.
    mResizeCallbacks.Invoke();
}

void RegisterToolkitTypes() {
    TypeRegistry::Add<UIRoot, UIPanel, UIWidget, UICamera, BoxCollider, UIEventListener>();
    TypeRegistry::Add<UIAtlas, UISprite, UITexture, Sprite, UI2DSprite, UIColorBox, LineRenderer, RawImage>();
    TypeRegistry::Add<Font, BitmapFont, UILabel>();
    TypeRegistry::Add<UIButton, UIButtonScale, UIScaleTween, UIToggle, UISlider, UIInputField, UISpriteAnimation>();
}

} // namespace peldram
