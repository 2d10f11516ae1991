/*
 * Stores a material's textures and numbers as lists of name and value, searched from the front by
 * exact name. Both kinds share the helpers FindProperty and SetProperty, and the getters turn a
 * missing entry into null or 0. The main texture has no storage of its own but is an entry among
 * the textures.
 */
#include "platform/engine/graphics/Material.h"

#include "platform/engine/objects/Fields.h"

#include <algorithm>

namespace peldram {
namespace {

// The result points into the list, so it is valid only until an entry is added.
auto* FindProperty(auto& properties, std::string_view name) {
    const auto found = std::find_if(properties.begin(), properties.end(), [&](auto& p) { return p.name == name; });
    return found == properties.end() ? nullptr : &found->value;
}

void SetProperty(auto& properties, std::string_view name, auto value) {
    if (auto* stored = FindProperty(properties, name))
        *stored = value;
    else
        properties.push_back({std::string(name), value});
}

} // namespace

// Built on the first call and shared from then on. "mainTexture" goes through the getter and
// setter and so reaches the same entry that "textures" holds.
const Type& Material::StaticType() {
    static const Type type = Describe<Material, Asset>("CorvaneEngine.Material")
                                 .With("shader", &Material::shader)
                                 .With("color", &Material::color)
                                 .With("renderQueue", &Material::renderQueue)
                                 .With("textures", &Material::mTextures)
                                 .With("mainTexture", &Material::MainTexture, &Material::SetMainTexture)
                                 .With("floats", &Material::mFloats)
                                 .With("shaderKeywords", &Material::mKeywords)
                                 .Build();
    return type;
}

Handle<Material> Material::Create(Handle<Shader> shader) {
    const Handle<Material> material = peldram::Create<Material>();
    material->shader = shader;
    return material;
}

// The lists are replaced, not merged: a property that only this material had reads as null or 0
// afterwards.
void Material::CopyPropertiesFrom(const Material& other) {
    color = other.color;
    renderQueue = other.renderQueue;
    mTextures = other.mTextures;
    mFloats = other.mFloats;
    mKeywords = other.mKeywords;
}

Handle<Texture> Material::GetTexture(std::string_view property) const {
    const Handle<Texture>* texture = FindProperty(mTextures, property);
    return texture ? *texture : Handle<Texture>();
}

void Material::SetTexture(std::string_view property, Handle<Texture> texture) {
    // Setting null keeps the entry, which then reads like one that was never set.
    SetProperty(mTextures, property, texture);
}

float Material::GetFloat(std::string_view property) const {
    const float* value = FindProperty(mFloats, property);
    return value ? *value : 0;
}

void Material::SetFloat(std::string_view property, float value) {
    SetProperty(mFloats, property, value);
}

void Material::EnableKeyword(std::string_view keyword) {
    // Each keyword is kept once, in the order of first enabling.
    if (std::find(mKeywords.begin(), mKeywords.end(), keyword) == mKeywords.end())
        mKeywords.emplace_back(keyword);
}

} // namespace peldram
