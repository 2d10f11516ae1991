// The scene loader. A scene is the set of object templates that "scenes/<id>/index" lists; loading one ends the present
// scene, builds the new one over several frames and tells the script frames.
#pragma once

#include "core/Service.h"
#include "platform/engine/scene/GameObject.h"

#include <map>

namespace peldram {

class SceneLoadInfo;

// The root objects of a scene.
class Scene1 {
public:
    void Add(Handle<GameObject> go);
    void EndScene();
    // Stops all sounds and music.
    static void ReSet();

private:
    std::vector<Handle<GameObject>> mObjs;
};

class SceneLoad : public Service<SceneLoad> {
public:
    // Stops the load that is running, in whatever phase and even from inside it, and starts this one if its index can
    // be read. `blackFill` fades the screen through black.
    static void Load(const std::string& nameId, bool blackFill);
    static bool IsLoading();
    // From 0 to 1 while the stages run. It keeps its last value until the next load.
    static float progress();
    static bool IsAssetUnsafe();

    // Ends the present scene and waits for the end of the frame.
    static Routine UnloadRoutine();
    static bool HasScene() { return Current().mScene0.has_value(); }

    // Has the asset loaded together with the next scene.
    static void Preload(const std::string& file);
    // Drops the preloaded objects that nobody has taken, with a note for each.
    static void PreloadClear();

    // Takes a preloaded object, or else loads it now.
    template <class T = Object>
    static Handle<T> GetPreloadAsset(const std::string& file) {
        return TakePreloaded(file).As<T>();
    }

private:
    friend class SceneLoadInfo;

    static Handle<Object> TakePreloaded(const std::string& file);
    static Routine LoadSafeWrap(std::shared_ptr<SceneLoadInfo> load);
    static Routine KeepLoadsSynchronous();
    static void EndPresentScene();
    void Stop();

    // The latest load, for as long as its routine runs.
    std::shared_ptr<SceneLoadInfo> mLoadInfo;
    RoutineId mCoroutine{};
    float m_fLastProgress = 0;
    std::optional<Scene1> mScene0;
    std::vector<std::string> mPreloadAssets;
    std::map<std::string, Strong<Object>> mCachePreloadAssets;
};

} // namespace peldram
