/*
 * Loads the resident assets, with the flow-light texture alone deciding success.
 */
#include "assets/GameResident.h"

#include "assets/AssetBundleManager.h"

namespace peldram {

bool GameResident::LoadToGame() {
    GameResident& self = Current();
    self.gFLOWLIGHT = AssetBundleManager::Load<Texture>(gURI_FLOWLIGHT);
    if (!self.gFLOWLIGHT)
        return false;
    // These three are not checked, so each may be null after a true result.
    self.PENCIL = AssetBundleManager::Load<Material>(gURI_PENCIL);
    self.WORDART_1002 = AssetBundleManager::Load<GameObject>(gURI_WORDART_1002);
    self.BRUSH = AssetBundleManager::Load<Material>(gURI_BRUSH);
    return true;
}

} // namespace peldram
