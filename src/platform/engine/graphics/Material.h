// A shader with the values of its properties. Writing a property that is already there allocates nothing.
//
// The effects read "_MainTex"; the flow light also reads "_FlowLightTex", "_FlowLightOffset" (one sweep is 0 to 0.5)
// and "_IsOpenFlowLight". The light's texture is as large as the image and slides across it from left to right.
#pragma once

#include "platform/engine/graphics/Shader.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/objects/Object.h"

#include <string>
#include <vector>

namespace peldram {

class Material final : public Asset {
public:
    PELDRAM_TYPE

    static constexpr int kTransparentQueue = 3000;

    static Handle<Material> Create(Handle<Shader> shader);
    // Takes the other's textures, numbers, colour, keywords and render queue, but not its shader.
    void CopyPropertiesFrom(const Material& other);

    Handle<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Handle<Texture> texture) { SetTexture("_MainTex", texture); }

    // A property that was never set reads as null or 0.
    Handle<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, Handle<Texture> texture);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);

    const std::vector<std::string>& ShaderKeywords() const { return mKeywords; }
    void EnableKeyword(std::string_view keyword);

    Strong<Shader> shader;
    // Multiplies the vertex colours.
    Color color = Color::White();
    // Lower queues are drawn first.
    int renderQueue = kTransparentQueue;

private:
    template <class Value>
    struct Property {
        std::string name;
        Value value{};

        void VisitFields(auto visit) {
            visit("name", name);
            visit("value", value);
        }
    };

    std::vector<Property<Strong<Texture>>> mTextures;
    std::vector<Property<float>> mFloats;
    std::vector<std::string> mKeywords;
};

} // namespace peldram
