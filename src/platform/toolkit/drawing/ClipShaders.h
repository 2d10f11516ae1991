// Finds the form of a shader that applies a panel's clipping. Every answer is looked up once and then kept.
#pragma once

#include "platform/engine/graphics/Shader.h"

#include <map>

namespace peldram {

class ClipShaders {
public:
    static constexpr std::string_view kDefaultName = "Unlit/Transparent Colored";
    // The clip value of a panel with a texture mask. Any other is the number of clipping panels that apply.
    static constexpr int kTextureMask = -1;

    struct Choice {
        Strong<Shader> shader;
        // Found under the older name, "<name> (SoftClip)".
        bool legacy = false;
        bool textureClip = false;
    };

    Handle<Shader> Default();
    Handle<Shader> Text();
    // The default shader stands in for a missing source, and for a form that does not exist.
    const Choice& Find(Handle<Shader> source, int clipValue);

private:
    Strong<Shader> mDefault;
    Strong<Shader> mText;
    std::map<std::pair<Handle<Shader>, int>, Choice> mChoices;
};

} // namespace peldram
