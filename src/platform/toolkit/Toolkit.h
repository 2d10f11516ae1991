// The UI toolkit's part in the frame: input becomes pointer events before the frame calls, and whatever has changed
// becomes draw calls after them.
#pragma once

#include "core/Service.h"
#include "core/lists/CallbackList.h"
#include "platform/engine/graphics/Material.h"

#include <set>

namespace peldram {

class Component;
class Font;
class UIAtlas;

// How the toolkit reaches the assets, which lie above it. Any of them may be left empty.
struct ToolkitHooks {
    // Without it only the built-in shaders are found.
    std::function<Handle<Shader>(std::string_view name)> loadShader;
    std::function<Handle<Material>(const std::string& uri)> loadAtlasMaterial;
    // A lazy atlas has loaded its material.
    std::function<void(UIAtlas& atlas)> registerLazyAtlas;
    // The keywords that a draw call enables on its copy of the material.
    std::function<std::vector<std::string>(Material& base)> shaderKeywords;
    // The font of labels that name none, and the one that supplies the characters that a font lacks.
    std::function<Handle<Font>()> loadDefaultFont;
    std::function<Handle<Font>()> loadFallbackFont;
};

class Toolkit : public Service<Toolkit> {
public:
    Toolkit();
    ~Toolkit();

    static ToolkitHooks& Hooks() { return Current().mHooks; }

    // Null when there is no shader of that name.
    static Handle<Shader> LoadShader(std::string_view name);
    // Each is loaded when first needed and then kept. Null when there is none.
    static Handle<Font> DefaultFont();
    static Handle<Font> FallbackFont();

    // Called at the start of the first frame with a new screen size, when the roots have been rescaled.
    [[nodiscard]] static Subscription OnScreenResize(std::function<void()> callback);

    // Brings the draw calls up to date without waiting for the frame's end, as before taking a picture.
    static void BuildDrawCalls();

    // A picture asked for by a name that finds nothing draws nothing, so that is the only sign of a misspelling.
    // Warns once for each name, with the object that asked.
    static void ReportMissingPicture(std::string_view name, std::string_view where, const Component& asker);

private:
    struct Services;

    void NoticeResize();

    ToolkitHooks mHooks;
    Strong<Font> mDefaultFont;
    Strong<Font> mFallbackFont;
    Vector2 mScreenSize;
    CallbackList<> mResizeCallbacks;
    std::unique_ptr<Services> mServices;
    std::vector<Subscription> mStages;
    std::set<std::string, std::less<>> mMissingPictures;
};

void RegisterToolkitTypes();

} // namespace peldram
