/*
 * Turns a shader's name into the effect, clip count and clip mask flag that a renderer reads from
 * it. FormOf interprets the name for both ways in: Create makes a fresh shader on each call, while
 * Find shares one per built-in name through a list held by the current Graphics and calls Create
 * to fill it.
 */
#include "platform/engine/graphics/Shader.h"

#include "platform/engine/graphics/Graphics.h"
#include "platform/engine/objects/Fields.h"

namespace peldram {

template <>
struct EnumNames<ShaderEffect> {
    static constexpr std::pair<std::string_view, ShaderEffect> kNames[] = {
        {"Unsupported", ShaderEffect::Unsupported},
        {"Colored", ShaderEffect::Colored},
        {"Premultiplied", ShaderEffect::Premultiplied},
        {"Text", ShaderEffect::Text},
        {"Gray", ShaderEffect::Gray},
        {"FlowLight", ShaderEffect::FlowLight},
    };
};

namespace {

constexpr std::pair<std::string_view, ShaderEffect> kBuiltIn[] = {
    {"Unlit/Transparent Colored", ShaderEffect::Colored},
    {"Unlit/Premultiplied Colored", ShaderEffect::Premultiplied},
    {"Unlit/Text", ShaderEffect::Text},
    {"Unlit/GrayShader", ShaderEffect::Gray},
    {"Unlit/EffectFlowLight", ShaderEffect::FlowLight},
};

struct Form {
    ShaderEffect effect = ShaderEffect::Unsupported;
    int clipCount = 0;
    bool textureClip = false;
};

// The match is exact. "Hidden/Unlit/Text 3" gives Text with three clip regions and
// "Hidden/Unlit/Text (TextureClip)" gives Text with one region and the mask, but
// "Hidden/Unlit/Text 5" falls through to the unsupported form.
Form FormOf(std::string_view name) {
    for (const auto& [plainName, effect] : kBuiltIn) {
        if (name == plainName)
            return {effect};
        const std::string clipped = "Hidden/" + std::string(plainName) + " ";
        if (name == clipped + "(TextureClip)")
            return {effect, 1, true};
        for (int count = 1; count <= Shader::kMaxClipCount; ++count) {
            if (name == clipped + std::to_string(count))
                return {effect, count};
        }
    }
    return {};
}

} // namespace

const Type& Shader::StaticType() {
    static const Type type = Describe<Shader, Asset>("CorvaneEngine.Shader")
                                 .With("effect", &Shader::effect)
                                 .With("clipCount", &Shader::clipCount)
                                 .With("textureClip", &Shader::textureClip)
                                 .Build();
    return type;
}

Handle<Shader> Shader::Find(std::string_view name) {
    std::vector<Strong<Shader>>& made = Graphics::Current().mBuiltInShaders;
    for (const Strong<Shader>& shader : made) {
        if (shader && shader->Name() == name)
            return shader;
    }
    // Names without an effect are turned away before anything is added, so asking for unknown
    // names doesn't grow the list.
    if (FormOf(name).effect == ShaderEffect::Unsupported)
        return {};
    return made.emplace_back(Create(name));
}

Handle<Shader> Shader::Create(std::string_view name) {
    const Form form = FormOf(name);
    const Handle<Shader> shader = peldram::Create<Shader>();
    // Find compares this name, so after renaming a built-in shader the next Find for the old name
    // makes another.
    shader->SetName(std::string(name));
    shader->effect = form.effect;
    shader->clipCount = form.clipCount;
    shader->textureClip = form.textureClip;
    return shader;
}

} // namespace peldram
