// A named effect that the renderers know how to show.
//
// Built in: "Unlit/Transparent Colored", "Unlit/Premultiplied Colored", "Unlit/Text", "Unlit/GrayShader" and
// "Unlit/EffectFlowLight". Each has the clipped forms "Hidden/<name> 1" to "Hidden/<name> 4" and
// "Hidden/<name> (TextureClip)".
#pragma once

#include "platform/engine/objects/Object.h"

#include <string_view>

namespace peldram {

enum class ShaderEffect {
    Unsupported,
    Colored,       // texture times vertex colour
    Premultiplied, // the same, for a texture and vertex colours that are premultiplied already
    Text,          // the vertex colour, with the texture's alpha as coverage
    Gray,          // Colored, without its hue
    FlowLight,     // Colored, plus a moving band of light
};

class Shader final : public Asset {
public:
    PELDRAM_TYPE

    static constexpr int kMaxClipCount = 4;

    // The built-in shader of that name, or null. Built-in shaders are never swept.
    static Handle<Shader> Find(std::string_view name);
    // A new shader that shows what the built-in one of that name shows, and is unsupported when there is none.
    static Handle<Shader> Create(std::string_view name);

    bool IsSupported() const { return effect != ShaderEffect::Unsupported; }

    ShaderEffect effect = ShaderEffect::Unsupported;
    // How many of a batch's clip regions the shader applies.
    int clipCount = 0;
    // The batch's clip mask is stretched over its first clip region.
    bool textureClip = false;
};

} // namespace peldram
