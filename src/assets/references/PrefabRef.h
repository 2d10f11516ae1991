// On the root of an object template: names the assets to plug into the template's components, so that they can be
// loaded apart from it. It lasts only until the template is first committed.
#pragma once

#include "platform/engine/objects/Type.h"
#include "platform/engine/scene/Component.h"

namespace peldram {

struct SceneRefPath {
    static constexpr std::string_view MatRefPath = "Assets/Artists/Scene/_Material/";
    static constexpr std::string_view FbxRefPath = "Assets/Artists/Scene/_Mesh/";
};

class PrefabRef final : public Component {
public:
    PELDRAM_TYPE

    // Which slot the asset goes into. Any other number loads the asset and fills nothing.
    enum class ObjType : std::uint8_t {
        Material = 0,
        Animation = 1,
        MeshFilter = 2,
        Animator = 3,
        SkinnedMesh = 4,
        ParticleMesh = 5,
        VexaTexture = 7,
        AnimationAdd = 8,
        VexaMaterial = 9,
        Texture = 10,
        ParticleShapeMesh = 11,
    };

    struct ObjData {
        // The component with the slot, or a scene object that carries it.
        Handle<Object> obj;
        std::string fileUrl;
        ObjType type = ObjType::Material;

        // The catalogue name: materials and meshes have folders of their own.
        std::string fullName() const;

        void VisitFields(auto visit) {
            visit("obj", obj);
            visit("fileUrl", fileUrl);
            visit("type", type);
        }
    };

    // Null unless the object is a scene object that carries one.
    static Handle<PrefabRef> Of(Handle<Object> object);

    // Fills the slots and removes the component. An asset that is missing is logged and skipped.
    void PreLoad();
    std::vector<std::string> DependencyNames() const;

    // An asset of the wrong kind empties the slot; a target without the slot is logged.
    static void LoadData(Handle<Object> obj, ObjType type, Handle<Object> asset, std::string_view uri);

    std::vector<ObjData> objData;
};

} // namespace peldram
