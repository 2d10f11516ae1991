// The frame layer: the live frames by name, and for each event name the frames that listen to it. Everything that the
// host tells the scripts by name goes through CallOnEvent. Handlers may call back into any of this.
#pragma once

#include "core/Service.h"
#include "core/lists/SafeList.h"
#include "platform/engine/scene/GameObject.h"
#include "script/bridge/HostValue.h"

#include <map>

namespace peldram {

class Camera;
class LuaCSFrame;
class UICamera;
class UIRoot;

class R2UI2DParent : public Service<R2UI2DParent> {
public:
    // The long side over the short side of the screen that the UI is laid out for, and of a tablet's.
    static constexpr float REFERENCE_RATIO = 1.7788f;
    static constexpr float REFERENCE_PAD = 1.5f;

    explicit R2UI2DParent(std::function<std::int32_t()> clock) : currentTime(std::move(clock)) {}

    // A new frame goes under `root`, or else the canvas, and starts hidden. Its module's OnLoad runs before it is
    // named and hidden. Null when the template is no frame.
    static Handle<LuaCSFrame> GetOrCreateFrame(const std::string& name, Handle<GameObject> objectTemplate,
                                               Handle<GameObject> root = {});
    static Handle<LuaCSFrame> GetLuaCSFrame(std::string_view name);
    static void DestroyCSFrame(std::string_view name);
    // Forgets every frame and binding, and destroys nothing.
    static void Clear();
    // Destroys the frame that has been hidden longest, if that is for more than 15 seconds.
    static void gc();

    static void BindEventAndFrame(std::string_view eventName, LuaCSFrame& frame);
    static void RemoveEventAndFrame(std::string_view eventName, LuaCSFrame& frame);
    static void ClearEventAndFrame(LuaCSFrame& frame);
    // Calls the listening frames in the order they registered, hidden ones too.
    static void CallOnEvent(std::string_view eventName, const HostValues& args = {});

    // These two are null while no canvas is loaded.
    static Handle<UIRoot> GetVexaRoot();
    static Handle<Camera> GetCamera();

    // Works out LANDSCAPE_CUTOFF.
    static void AdaptVexaLandscape();
    // Tells onPortraitFit how large the board's first placement grid should be.
    static void AdaptVexaPortrait();
    // 0 when the screen's density is unknown.
    static int GetPPI();

    template <class T>
    static std::string_view cast1() {
        return T::StaticType().Name();
    }

    // The object that carries the UI root, and its event camera. The scene's GlueScreen sets both.
    Handle<GameObject> ParentCanvas;
    Handle<UICamera> VexaCamera;
    // The pixel columns by which a landscape screen is wider than the reference.
    int LANDSCAPE_CUTOFF = 0;

    // In whole seconds.
    const std::function<std::int32_t()> currentTime;
    std::function<void(int width, int height)> onPortraitFit;

private:
    std::map<std::string, Handle<LuaCSFrame>, std::less<>> childsCSFrame;
    // A list is never taken out, because a delivery may be walking it.
    std::map<std::string, SafeList<Handle<LuaCSFrame>>, std::less<>> eventsCSFrame;
};

} // namespace peldram
