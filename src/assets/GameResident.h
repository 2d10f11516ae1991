// The few assets that are loaded once at start-up and held from then on.
#pragma once

#include "core/Service.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/scene/GameObject.h"

namespace peldram {

class GameResident : public Service<GameResident> {
public:
    static constexpr std::string_view gURI_FLOWLIGHT = "gl-shader/GFX/FLOWLIGHT";
    static constexpr std::string_view gURI_PENCIL = "gl-shader/PARTICLE/PENCIL";
    static constexpr std::string_view gURI_WORDART_1002 = "font-stable/WORDART-1002";
    static constexpr std::string_view gURI_BRUSH = "gl-shader/PARTICLE/BRUSH";

    // False, with nothing else loaded, when the flow-light texture is missing.
    static bool LoadToGame();
    static void Unload() { Current().gFLOWLIGHT = nullptr; }

    // The texture that all flow-light widgets share.
    Strong<Texture> gFLOWLIGHT;
    // The materials of the connection line.
    Strong<Material> PENCIL;
    Strong<Material> BRUSH;
    // A word-art font.
    Strong<GameObject> WORDART_1002;
};

} // namespace peldram
