/*
 * Turns a shader name into a packaged file through a fixed table and loads it from the asset
 * catalogue, with Shader::Find as the fallback. The fallback serves when the name is not in the
 * table, when the catalogue has no such file, and when the packaged shader is not supported. A
 * call with fullPath skips the table and the fallback alike.
 */
#include "ui/images/VexaShaderMgr.h"

#include "assets/AssetBundleManager.h"

#include <algorithm>

namespace peldram::VexaShaderMgr {
namespace {

// Joined to the file name without a separator, so the closing slash is needed.
constexpr std::string_view kFolder = "gl-shader/Vexa/";

// Both views point at literals, which last as long as the program.
struct Mapping {
    std::string_view name;
    std::string_view file;
};

// The file names follow no single rule, which is why they are spelled out: "Unlit/Text" is in
// "Unlit - Text", but "Unlit/GrayShader" is in plain "GrayShader". Names have to match exactly,
// case included, and one that is not listed goes straight to the built-in shaders.
constexpr Mapping mShader2Path[] = {
    {"Hidden/Unlit/GrayShader 1", "GrayShader 1"},
    {"Hidden/Unlit/GrayShader 2", "GrayShader 2"},
    {"Hidden/Unlit/GrayShader 3", "GrayShader 3"},
    {"Unlit/GrayShader", "GrayShader"},
    {"Hidden/Unlit/Premultiplied Colored (TextureClip)", "Unlit - Premultiplied Colored (TextureClip)"},
    {"Hidden/Unlit/Premultiplied Colored 1", "Unlit - Premultiplied Colored 1"},
    {"Hidden/Unlit/Premultiplied Colored 2", "Unlit - Premultiplied Colored 2"},
    {"Hidden/Unlit/Premultiplied Colored 3", "Unlit - Premultiplied Colored 3"},
    {"Unlit/Premultiplied Colored", "Unlit - Premultiplied Colored"},
    {"Hidden/Unlit/Text (TextureClip)", "Unlit - Text (TextureClip)"},
    {"Hidden/Unlit/Text 1", "Unlit - Text 1"},
    {"Hidden/Unlit/Text 2", "Unlit - Text 2"},
    {"Hidden/Unlit/Text 3", "Unlit - Text 3"},
    {"Unlit/Text", "Unlit - Text"},
    {"Unlit/Transparent Colored (Packed) (TextureClip)", "Unlit - Transparent Colored (Packed) (TextureClip)"},
    {"Hidden/Unlit/Transparent Colored (TextureClip)", "Unlit - Transparent Colored (TextureClip)"},
    {"Hidden/Unlit/Transparent Colored 1", "Unlit - Transparent Colored 1"},
    {"Hidden/Unlit/Transparent Colored 2", "Unlit - Transparent Colored 2"},
    {"Hidden/Unlit/Transparent Colored 3", "Unlit - Transparent Colored 3"},
    {"Unlit/Transparent Colored", "Unlit - Transparent Colored"},
    {"Hidden/Unlit/Transparent Masked 1", "Unlit - Transparent Masked 1"},
    {"Hidden/Unlit/Transparent Masked 2", "Unlit - Transparent Masked 2"},
    {"Hidden/Unlit/Transparent Masked 3", "Unlit - Transparent Masked 3"},
    {"Unlit/Transparent Masked", "Unlit - Transparent Masked"},
    {"Hidden/Unlit/Transparent Packed 1", "Unlit - Transparent Packed 1"},
    {"Hidden/Unlit/Transparent Packed 2", "Unlit - Transparent Packed 2"},
    {"Hidden/Unlit/Transparent Packed 3", "Unlit - Transparent Packed 3"},
    {"Unlit/Transparent Packed", "Unlit - Transparent Packed"},
    {"Unlit/EffectFlowLight", "EffectFlowLight"},
};

// For "Unlit/EffectFlowLight" the table gives "EffectFlowLight", and the path becomes
// "gl-shader/Vexa/EffectFlowLight".
Handle<Shader> LoadFromPackages(std::string_view name) {
    const Mapping* mapping = std::ranges::find(mShader2Path, name, &Mapping::name);
    if (mapping == std::end(mShader2Path))
        return {};
    // The catalogue would log a missing asset as an error, and having no replacement is none.
    const std::string path = std::string(kFolder).append(mapping->file);
    return AssetBundleManager::Exists(path) ? AssetBundleManager::Load<Shader>(path) : nullptr;
}

} // namespace

Handle<Shader> Load(std::string_view name, bool fullPath) {
    if (fullPath)
        return AssetBundleManager::Load<Shader>(name);
    const Handle<Shader> packaged = LoadFromPackages(name);
    // A packaged shader can load and still be unsupported, so being there is not enough.
    return packaged && packaged->IsSupported() ? packaged : Shader::Find(name);
}

} // namespace peldram::VexaShaderMgr
