/*
 * Draws a tile from a base picture, two glows, a colour layer and the letter, and switches them
 * between the unsolved, hinted, flashing, solved and thumbnail looks. The effects are kept apart
 * by what their tweens are filed under: a glow fades under its own picture, while the delayed
 * solve runs under the tile's transform, so one can be stopped without the other. ResetLooks ends
 * both kinds before a tile is used anew. A picture that the template lacks becomes an empty Layer,
 * and drawing on it is skipped.
 */
#include "assets/pools/PrefabManager.h"
#include "core/Text.h"
#include "platform/toolkit/text/UILabel.h"
#include "platform/tween/Tweens.h"
#include "puzzle/board/CrossBlockWidget.h"
#include "puzzle/board/StarBurst.h"
#include "puzzle/creator/CrossLetterWidget.h"
#include "ui/R2UITools.h"
#include "ui/effects/TweenExtension.h"
#include "ui/images/VexaLazyTexture.h"

namespace peldram {
namespace {

constexpr int kSolvedColorIndex = 16;
constexpr float kPulseSeconds = 0.2f;
constexpr float kFlashSeconds = 0.3f;
constexpr float kSolveSeconds = 0.3f;

} // namespace

bool CrossBlockWidget::Layer::IsShown() const {
    return image && image->gameObject().IsActiveSelf();
}

void CrossBlockWidget::Layer::SetShown(bool shown) const {
    if (image)
        image->gameObject().SetActive(shown);
}

void CrossBlockWidget::Layer::SetTile(Tile tile) const {
    if (image)
        image->SetFileUri(std::string(URI_CROSS[tile]));
}

void CrossBlockWidget::FindLayers() {
    const auto find = [this](std::string_view path) -> Layer {
        const auto image = R2UIPrefs::FindComponent<VexaLazyTexture>(gameObject(), path);
        return {image, image ? image->Depth() : 0};
    };
    mBoxCross = find("ANAG");
    mBoxShadow = find("ANAG/shadow");
    mBoxGlow = find("ANAG/glow");
    mBoxColor = find("ANAG/color");
    mBoxGlow2 = find("ANAG/glow2");
    mCrossText = R2UIPrefs::FindCall_label(gameObject(), "TEXT");
    for (const Layer& layer : {mBoxShadow, mBoxGlow, mBoxColor, mBoxGlow2})
        layer.SetShown(false);
}

void CrossBlockWidget::ResetLooks() {
    // Ends a solve that still waits for its turn; otherwise its callback would give the fresh tile
    // the solved look.
    Tweens::Kill(transform());
    for (const Layer& layer : {mBoxGlow, mBoxColor, mBoxGlow2}) {
        // Only a layer that is shown can be fading, and there are many tiles to reset.
        if (layer.IsShown())
            Tweens::Kill(layer.image);
        layer.SetShown(false);
    }
    if (mBoxCross.image)
        mBoxCross.image->SetColor(Color::White());
    mBoxCross.SetTile(kLight);
    if (mCrossText)
        mCrossText->SetText(ToUpper(mLetter));
    SetInk(kUnsolved);
}

void CrossBlockWidget::SetInk(Ink ink) {
    if (mCrossText)
        mCrossText->SetColor(Color::FromBytes(COLORS[ink]));
}

void CrossBlockWidget::SetOverlayDepth(bool isOverlay, int d) {
    // The offset is added to the depth remembered from the template, not to the current one, so
    // repeated calls do not pile up: with d = 8 a picture of depth 3 goes to 11 however often it
    // is raised, and then back to 3. The glows and the letter are not raised.
    for (const Layer& layer : {mBoxCross, mBoxShadow, mBoxColor})
        if (layer.image)
            layer.image->SetDepth(layer.depth + (isOverlay ? d : 0));
}

void CrossBlockWidget::CoCheckingGlowLetter(bool isAnimation, int loops) {
    if (!mBoxGlow.image)
        return;
    // An earlier pulse may be endless, and it would go on changing the alpha that is set below.
    Tweens::Kill(mBoxGlow.image);
    mBoxGlow.SetTile(kOrange);
    mBoxGlow.SetShown(isAnimation);
    mBoxGlow.image->SetAlpha(0);
    mBoxCross.SetTile(isAnimation ? kLight : kOrange);
    if (isAnimation)
        TweenExtension::DOFade(*mBoxGlow.image, 1, kPulseSeconds).SetLoops(loops, LoopType::Yoyo);
}

void CrossBlockWidget::CoCheckingGlowFadeOut() {
    if (!mBoxGlow2.image)
        return;
    mBoxGlow2.SetTile(kWhite);
    mBoxGlow2.SetShown(true);
    mBoxCross.SetTile(kLight);
    Tweens::Kill(mBoxGlow.image);
    TweenExtension::DOFade(*mBoxGlow2.image, 0, kFlashSeconds).SetEase(Ease::OutBack).OnComplete([self = Handle(this)] {
        self->CoGlowFadeComplete();
    });
    mBoxGlow2.image->SetAlpha(1);
}

void CrossBlockWidget::EndFlash() {
    // Passing true finishes the flash instead of dropping it, so that CoGlowFadeComplete still
    // runs. Without that the white layer would stay on the tile.
    if (mBoxGlow2.IsShown())
        Tweens::Kill(mBoxGlow2.image, true);
}

void CrossBlockWidget::CoGlowFadeComplete() {
    SetInk(kUnsolved);
    mBoxGlow2.SetShown(false);
}

void CrossBlockWidget::CheckingAnswerLetter(int abi, bool isAnimation) {
    // This runs under the transform, so ending the pulse on the next line does not stop the solve
    // that has just been queued.
    CoCheckingAnswerLetter(abi, isAnimation);
    CoCheckingGlowLetter(false, -1);
}

void CrossBlockWidget::CoCheckingAnswerLetter(int abi, bool isAnimation) {
    // An earlier turn of this tile is finished first, so that two do not run on the same layers.
    Tweens::Complete(transform());
    if (isAnimation) {
        Sequence& turn = Tweens::MakeSequence();
        // Letter 3 waits 3 * 0.08 = 0.24 seconds, changes its look and then fades its colour in
        // for 0.3, so it is done after 0.54. The callback has to come before the fade, because it
        // shows the layer and sets its alpha to 0.
        turn.AppendInterval(abi * kAnswerStagger).AppendCallback([self = Handle(this)] { self->SetClassicLetter(); });
        if (mBoxColor.image)
            turn.Append(TweenExtension::DOFade(*mBoxColor.image, 1, kSolveSeconds));
        turn.SetId(transform());
    } else {
        gameObject().SetActive(true);
    }
}

void CrossBlockWidget::SetClassicLetter() {
    if (mBoxColor.image) {
        mBoxColor.SetShown(true);
        mBoxColor.image->SetColor(Color::FromBytes(CrossLetterWidget::COLORS[kSolvedColorIndex]));
        mBoxColor.image->SetAlpha(0);
    }
    mBoxCross.SetTile(kOrange);
    SetInk(kSolved);
    CreateStarFX(transform().Position());
}

void CrossBlockWidget::CreateStarFX(Vector3 position) {
    const auto star = PrefabPoolExtensions::SpawnGameObject(nullptr, "addons/lanterns/StarExplosion", position);
    if (!star)
        return;
    // Filed under the star's own transform, so that resetting or recycling the tile does not stop
    // the star's return to the pool.
    Tweens::MakeSequence().AppendInterval(StarBurst::kSeconds).SetId(star->transform()).OnComplete([star] {
        PrefabPoolExtensions::GreenRecycle(star);
    });
}

void CrossBlockWidget::SetThumbnailLetter() {
    // A letter that still waits for its turn in the last word would go back to orange.
    Tweens::Kill(transform());
    mBoxColor.SetShown(false);
    mBoxCross.SetTile(kBlue);
    SetInk(kSolved);
}

} // namespace peldram
