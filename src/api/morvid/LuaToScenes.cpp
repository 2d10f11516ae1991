// Morvid's functions for the scene loader and the screen fade.
#include "api/morvid/LuaToGameFunc.h"
#include "script/LuaRgsHelper.h"
#include "ui/effects/CameraFade.h"
#include "ui/frames/GlueScreen.h"
#include "ui/scenes/SceneLoad.h"

namespace peldram {

using namespace LuaRgsHelper;

namespace {

// Scripts set the delay of a fade but not its length.
constexpr float kFadeSeconds = 0.2f;

void LoadScene(const std::string& id, bool blackFill, std::optional<int> screenConf) {
    // Stored before the load starts, so that the load finds it in place; left out, the value
    // already set stays in force.
    if (screenConf)
        GlueScreen::Settings::Current().glue_conf_s = *screenConf;
    SceneLoad::Load(id, blackFill);
}

void StartAlphaFade(float fromAlpha, float toAlpha, float delay) {
    // The callback is taken from stack position 4, after the three numbers, and may be left out.
    CameraFade::StartAlphaFade(fromAlpha, toAlpha, kFadeSeconds, delay, MakeDelegateV<>(GetOptionalFunction(4)));
}

} // namespace

void LuaToGameFunc::AddSceneFunctions() {
    FunctionX("LoadScene", LoadScene);
    FunctionX("SceneLoad_GetProgress", SceneLoad::progress);
    FunctionX("SceneLoad_IsLoading", SceneLoad::IsLoading);
    FunctionX("SceneLoad_Preload", SceneLoad::Preload);
    FunctionX("SceneLoad_PreloadClear", SceneLoad::PreloadClear);
    FunctionX("CameraFade_StartAlphaFade", StartAlphaFade);
}

} // namespace peldram
