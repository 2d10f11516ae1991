/*
 * Builds a game around files that a test supplies: they gather in the content folder, are packed
 * over the sample, and the game starts again on the result, from which templates are then loaded
 * by name and instantiated.
 */
#include "support/ScreenTest.h"

#include "app/GameAppLoad.h"
#include "assets/AssetBundleManager.h"
#include "ui/frames/GlueScreen.h"

namespace peldram {

void ScreenTest::AddTemplate(const std::string& name, std::string_view json) {
    AddAsset(name + ".prefab", json);
}

void ScreenTest::AddAsset(const std::string& nameWithExtension, std::string_view bytes) {
    content.Add("packages/test/" + nameWithExtension, bytes);
}

void ScreenTest::Install() {
    AddTemplate("test-canvas", kCanvas);
    options.appFolder = content.PackOverSample();
    // Starting hands the options to a new host, so the folder has to be set by now.
    StartBareScripts(*this);
    GameAppLoad::GameObjectPool_LoadData();
}

Handle<GameObject> ScreenTest::LoadTemplate(std::string_view name) {
    return AssetBundleManager::Load<GameObject>(name);
}

Handle<GameObject> ScreenTest::OpenCanvas() {
    GlueScreen::Settings::Current().glue_conf_s = GlueScreen::k_0;
    return LoadTemplate("test-canvas")->Instantiate();
}

} // namespace peldram
