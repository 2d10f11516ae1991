// The picture of one piece: a letter widget for each cell, in the order of the Piece's cells, under a widget whose
// alpha fades them all. The first letter sits at the origin.
#pragma once

#include "puzzle/board/CrossBlockWidget.h"

namespace peldram {

class Piece;
class UIWidget;

class BoxWidgetRoot final : public Component {
public:
    PELDRAM_TYPE

    // From the pool.
    static Handle<BoxWidgetRoot> Create(Handle<GameObject> parent2);
    // Hands the letters and then itself back to the pool.
    void Recycle();

    void SetData(const Piece& piece, int colorIndex);
    // Takes over the letters of a piece that was merged into this one.
    void Absorb(BoxWidgetRoot& other);

    int RootIndex() const { return mRootIndex; }
    int ColorIndex() const { return mColorIndex; }
    // Whether the piece has left the queue.
    bool GetIsShown() const { return gameObject().IsActiveSelf(); }
    std::span<const Handle<CrossBlockWidget>> Widgets() const { return mBoxWidgets; }
    // The world position of the first letter.
    Vector3 GetTopPosition() const { return mBoxWidgets.at(0)->transform().Position(); }

    // Makes every letter forget the finger on it.
    void LetGo();
    // Switches the letters' colliders.
    void SwitchCrash(bool isCrash);
    void SwitchOverlay(bool isOverlay);
    // Fades from nothing to `endValue`. The letters flash when the fade starts.
    void SwitchFadeOut(float endValue, float delay, float duration);
    // Shows the piece in full at once, without the flash.
    void EndFade();

private:
    void OnCreated() override;

    // Recycles the letters from `index` on.
    void ClearCrossBlockWidget(std::size_t index);
    void CoSwitchSubBoxWidgetFadeOut();

    std::vector<Handle<CrossBlockWidget>> mBoxWidgets;
    Handle<UIWidget> mBoxRootWidget;
    int mRootIndex = -1;
    int mColorIndex = 0;
};

} // namespace peldram
