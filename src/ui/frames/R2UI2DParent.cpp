/*
 * Two maps in the current service instance hold the state: frames by name and listeners by event.
 * Delivery uses only the second, so a frame that has lost its name still hears its events. Handles
 * can go null when an object is destroyed elsewhere, so lookups test them, and gc and CallOnEvent
 * drop the dead ones they meet.
 */
#include "ui/frames/R2UI2DParent.h"

#include "core/Numbers.h"
#include "platform/engine/Screen.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/toolkit/UITools.h"
#include "platform/toolkit/drawing/UIRoot.h"
#include "platform/toolkit/input/UICamera.h"
#include "ui/R2UITools.h"
#include "ui/frames/LuaCSFrame.h"

#include <algorithm>

namespace peldram {
namespace {

constexpr std::int64_t kHiddenFrameLifetime = 15;

Vector2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

} // namespace

Handle<LuaCSFrame> R2UI2DParent::GetOrCreateFrame(const std::string& name, Handle<GameObject> objectTemplate,
                                                  Handle<GameObject> root) {
    // A dead handle fails this test, so its name is filled anew. A live frame comes back as it is,
    // shown or hidden, and the template and root are ignored.
    if (const Handle<LuaCSFrame> existing = GetLuaCSFrame(name)) {
        existing->BeCreate = false;
        return existing;
    }
    const Handle<GameObject> instance = UITools::AddChild(root ? root : Current().ParentCanvas, objectTemplate);
    if (!instance)
        return {};
    instance->SetName(name);
    const Handle<LuaCSFrame> frame = instance->GetComponent<LuaCSFrame>();
    if (!frame)
        return {};

    // The module's OnLoad has run by now, and may have made a frame of this name itself. That frame lives on, with its
    // events, and only gives up the name.
    frame->frameName = name;
    frame->BeCreate = true;
    // This also stamps the hiding time, so a frame that nobody brings forward can be collected by
    // gc.
    frame->BringToBack();
    Current().childsCSFrame[name] = frame;
    return frame;
}

Handle<LuaCSFrame> R2UI2DParent::GetLuaCSFrame(std::string_view name) {
    const auto found = Current().childsCSFrame.find(name);
    return found != Current().childsCSFrame.end() ? found->second : nullptr;
}

void R2UI2DParent::DestroyCSFrame(std::string_view name) {
    auto& frames = Current().childsCSFrame;
    const auto found = frames.find(name);
    if (found == frames.end())
        return;
    // Copied out because the erase ends the entry. gc passes the entry's own key as `name`, so
    // `name` must not be read after the erase either.
    const Handle<LuaCSFrame> frame = found->second;
    frames.erase(found);
    if (!frame)
        return;
    frame->DOFadeInDestroy();
    ClearEventAndFrame(*frame);
    R2UITools::DestroyGameObject(frame->gameObject());
}

void R2UI2DParent::Clear() {
    Current().childsCSFrame.clear();
    for (auto& [name, listeners] : Current().eventsCSFrame)
        listeners.Clear();
}

void R2UI2DParent::gc() {
    auto& frames = Current().childsCSFrame;
    // Dead handles have to go first, because the search below dereferences each one.
    std::erase_if(frames, [](const auto& entry) { return !entry.second; });
    const auto oldest =
        std::ranges::min_element(frames, {}, [](const auto& entry) { return entry.second->GetFadeTime(); });
    // Visible frames carry the largest time, so if the minimum is not in the background, no frame
    // is.
    if (oldest == frames.end() || !oldest->second->BACKGROUND())
        return;
    // Widened to 64 bits so that the subtraction cannot overflow. A frame hidden at second 100 is
    // kept at 115 and goes at 116. One call destroys at most one frame.
    if (std::int64_t{Current().currentTime()} - oldest->second->GetFadeTime() > kHiddenFrameLifetime)
        DestroyCSFrame(oldest->first);
}

void R2UI2DParent::BindEventAndFrame(std::string_view eventName, LuaCSFrame& frame) {
    SafeList<Handle<LuaCSFrame>>& listeners = Current().eventsCSFrame[std::string(eventName)];
    // Binding twice neither doubles the calls nor changes the frame's place in the order.
    if (!listeners.Contains(frame))
        listeners.Add(frame);
}

void R2UI2DParent::RemoveEventAndFrame(std::string_view eventName, LuaCSFrame& frame) {
    if (const auto found = Current().eventsCSFrame.find(eventName); found != Current().eventsCSFrame.end())
        found->second.Remove(frame);
}

void R2UI2DParent::ClearEventAndFrame(LuaCSFrame& frame) {
    for (auto& [name, listeners] : Current().eventsCSFrame)
        listeners.Remove(frame);
}

void R2UI2DParent::CallOnEvent(std::string_view eventName, const HostValues& args) {
    const auto found = Current().eventsCSFrame.find(eventName);
    if (found == Current().eventsCSFrame.end())
        return;
    // The result says whether the entry stays. It is tested again after the call, since a handler
    // may destroy its own frame. The map's key is passed on because it stays put while handlers
    // add events, whatever becomes of the caller's view.
    found->second.Filter([&](const Handle<LuaCSFrame>& frame) {
        if (frame)
            frame->CallOnEvent(found->first, args);
        return static_cast<bool>(frame);
    });
}

Handle<UIRoot> R2UI2DParent::GetVexaRoot() {
    const Handle<GameObject> canvas = Current().ParentCanvas;
    return canvas ? canvas->GetComponent<UIRoot>() : nullptr;
}

Handle<Camera> R2UI2DParent::GetCamera() {
    const Handle<UICamera> eventCamera = Current().VexaCamera;
    return eventCamera ? eventCamera->gameObject().GetComponent<Camera>() : nullptr;
}

void R2UI2DParent::AdaptVexaLandscape() {
    const Vector2 screen = ScreenSize();
    const bool wider = screen.x / screen.y > REFERENCE_RATIO;
    // At 2400 x 1080 the reference width is floor(1921.1) = 1921, which leaves 479 columns. At
    // 1920 x 1080 the ratio is 1.7778, just under the reference, so the result is 0.
    Current().LANDSCAPE_CUTOFF = wider ? CeilToInt(screen.x - std::floor(screen.y * REFERENCE_RATIO)) : 0;
}

void R2UI2DParent::AdaptVexaPortrait() {
    const Vector2 screen = ScreenSize();
    // A 1536 x 2048 screen has the ratio 1.33 and gets 16; 1080 x 1920 has 1.78 and gets 18.
    if (Current().onPortraitFit)
        Current().onPortraitFit(24, screen.y / screen.x < REFERENCE_PAD ? 16 : 18);
}

int R2UI2DParent::GetPPI() {
    // The diagonal in pixels over the diagonal in inches is the density itself.
    return FloorToInt(std::max(Screen::Dpi(), 0.f));
}

} // namespace peldram
