/*
 * Registers the script classes for labels, sprites, lazy images and HTTP images. Functions that
 * several classes share are added by two helpers, which work on whichever class scope is open when
 * they are called. The image setters follow one pattern: name the new picture first, then, if
 * asked, resize the widget to it. SetVexaGrayscale stands outside the classes and applies the same
 * shader switch to a whole tree.
 */
#include "ui/bindings/LuaToWidgets.h"

#include "platform/toolkit/images/UISprite.h"
#include "platform/toolkit/text/UILabel.h"
#include "script/LuaRgsHelper.h"
#include "ui/bindings/LuaToControls.h"
#include "ui/bindings/LuaToSceneObject.h"
#include "ui/bindings/LuaToScriptObject.h"
#include "ui/images/VexaHttpTexture.h"
#include "ui/images/VexaLazyTexture.h"
#include "ui/images/VexaShaderMgr.h"

#include <algorithm>
#include <cmath>

namespace peldram {
namespace {

using namespace LuaRgsHelper;

// The order matters: SetGrayscale takes index 0 for gray and index 1 for normal colors.
constexpr std::string_view STATUS_shader[] = {"Unlit/GrayShader", "Unlit/Transparent Colored"};

// Call it while a class scope is alive. All four classes here use it.
void AddPlacementFunctions() {
    FunctionX("SetVisible", LuaToScriptObject::SetVisible);
    FunctionX("SetPosition", LuaToSceneObject::GO_SetPosition);
    FunctionX("GetPosition", LuaToSceneObject::GO_GetPosition);
}

// Used by the HTTP and lazy images; labels and sprites do not get these functions here.
void AddDrawingFunctions() {
    FunctionX("SetDrawDepth", LuaToScriptObject::SetVexaDrawDepth);
    FunctionX("SetDrawAlpha", LuaToScriptObject::SetDrawAlpha);
    FunctionX("SetBaseOnWidth", LuaToScriptObject::SetBaseOnWidth);
    FunctionX("SetBaseOnHeight", LuaToScriptObject::SetBaseOnHeight);
}

// The aspect lock has to go first, or setting one side could change the other and spoil the
// picture's own size. A proportion set earlier through SetBaseOnWidth or SetBaseOnHeight is given
// up by this.
void TakePictureSize(UIImage& image) {
    image.SetAspectLock(AspectLock::Free);
    image.MakePixelPerfect();
}

// Out-of-range numbers are clamped before the cast, so it cannot yield an invalid Flip: -1 becomes
// 0, and anything above Flip::Both becomes Both. A null image is ignored.
template <class Image>
void SetDrawFlip(Image* image, int flip) {
    if (image)
        image->SetFlip(static_cast<Flip>(std::clamp(flip, 0, static_cast<int>(Flip::Both))));
}

// Half the width in whole units, rounded down: a width of 101 gives 50.
template <class Widget>
int GetLeftPad(Widget& widget) {
    return widget.Width() / 2;
}

// Serves both the getter and the setter of `text`. The message depends on what stands in the
// label's place: a table gets the unknown member text, anything else the nil one.
UILabel& SelfLabel() {
    return Require<UILabel>(1, IsTable(1) ? "Unknown member name text" : "Attempt to index text on a nil value");
}

// A null font keeps the present one, so a script cannot clear the font this way.
void SetBitmapFont(UILabel& label, BitmapFont* font) {
    if (font)
        label.SetBitmapFont(font);
}

void SetSprite(UISprite& sprite, const std::string& name, bool pixelPerfect) {
    // The name has to be set before the size is taken, otherwise the widget would get the size of
    // the previous sprite.
    sprite.SetSpriteName(name);
    if (pixelPerfect)
        TakePictureSize(sprite);
}

void SetLazyTexture(VexaLazyTexture& image, const std::string& uri, bool pixelPerfect) {
    image.SetFileUri(uri);
    if (pixelPerfect)
        TakePictureSize(image);
}

void SetHttpTexture(VexaHttpTexture& image, const std::string& uri, bool pixelPerfect) {
    image.SetHttpUri(uri);
    // Without `pixelPerfect` the widget keeps its size, and no processing is started from here.
    if (pixelPerfect) {
        // The size is not known before the file has been read.
        VexaHttpTexture::StartDealHTTP();
        TakePictureSize(image);
    }
}

// Turning gray off selects the transparent colored shader, not the one the image had before, so
// any other shader is lost after the first call.
void SetGrayscale(VexaLazyTexture& image, bool gray) {
    image.SetShader(VexaShaderMgr::Load(STATUS_shader[gray ? 0 : 1]));
}

} // namespace

void LuaToFontString::Register() {
    const auto scope = RgsClass<UILabel, Component>(TypeOfFontString);
    AddPlacementFunctions();
    // Heights are rounded down to whole font sizes: 17.9 becomes 17.
    FunctionX("SetTextHeight",
              {2, "Usage: SetTextHeight(\"fontHeight\")", "invalid arguments to method: FontString:SetTextHeight"},
              [](UILabel& label, float height) { label.SetFontSize(Truncate(std::floor(height))); });
    FunctionX("SetBitmapFont", {.badSelf = "invalid arguments to method: FontString:SetBitmapFont"}, SetBitmapFont);
    FunctionX("SetTextColor",
              {2, "Usage: SetTextColor(\"textColor\")", "invalid arguments to method: FontString:SetTextColor"},
              [](UILabel& label, Color color) { label.SetColor(color); });
    FunctionX("GetLeftPad", {.badSelf = "invalid arguments to method: FontString:GetLeftPad"}, GetLeftPad<UILabel>);
    // Labels know no markup, but scripts may still ask for it.
    PropertyX(
        "supportRichText", [] {}, [] {});
    // The new text is the third argument, after the label and the property name.
    PropertyX(
        "text", [] { return SelfLabel().Text(); }, [] { SelfLabel().SetText(Get<std::string_view>(3)); });
}

void LuaToTexture::Register() {
    const auto scope = RgsClass<UISprite, Component>(TypeOfTextureGraphic);
    FunctionX("SetTexture", {.badSelf = "invalid arguments to method TextureGraphic:SetTexture"}, SetSprite);
    AddPlacementFunctions();
    FunctionX("SetDrawFlip", SetDrawFlip<UISprite>);
    FunctionX("Enable", LuaToInteractable::Enable);
    FunctionX("Disable", LuaToInteractable::Disable);
    LuaToSceneObject::AddIndexProperty();
}

void LuaToHttpTexture::Register() {
    const auto scope = RgsClass<VexaHttpTexture, Component>(TypeOfHttpTexture);
    FunctionX("SetHttpTexture", {.badSelf = "invalid arguments to method: VexaHttpTexture:SetHttpTexture"},
              SetHttpTexture);
    AddPlacementFunctions();
    AddDrawingFunctions();
}

void LuaToVexaLazyTexture::Register() {
    const auto scope = RgsClass<VexaLazyTexture, Component>(TypeOfLazyTexture);
    FunctionX("SetTexture", {.badSelf = "invalid arguments to method: VexaLazyTexture:SetTexture"}, SetLazyTexture);
    FunctionX("SetTextureColor", {.badSelf = "invalid arguments to method: VexaLazyTexture:SetTextureColor"},
              [](VexaLazyTexture& image, Color color) { image.SetColor(color); });
    FunctionX("SetFillAmount", {.badSelf = "invalid arguments to method: VexaLazyTexture:SetFillAmount"},
              [](VexaLazyTexture& image, float amount) { image.SetFillAmount(amount); });
    AddPlacementFunctions();
    FunctionX("SetDrawFlip", SetDrawFlip<VexaLazyTexture>);
    AddDrawingFunctions();
    FunctionX("SetGrayscale", {.badSelf = "invalid arguments to method: VexaLazyTexture:SetGrayscale"}, SetGrayscale);
    FunctionX("GetLeftPad", {.badSelf = "invalid arguments to method: VexaLazyTexture:GetLeftPad"},
              GetLeftPad<VexaLazyTexture>);
    LuaToSceneObject::AddIndexProperty();
}

// Inactive images are passed over and keep their shader, so one that is activated later needs
// another call. A first argument that is no game object is an error.
int LuaToVexaLazyTexture::SetVexaGrayscale(lua_State*) {
    for (const Handle<VexaLazyTexture> image : Require<GameObject>(1).GetComponentsInChildren<VexaLazyTexture>())
        SetGrayscale(*image, Get<bool>(2));
    return 0;
}

} // namespace peldram
