/*
 * Keeps the list of pooled letter widgets that draws one piece. SetData fits the list to a piece's
 * cells, Absorb moves in the letters of another piece, and ClearCrossBlockWidget hands letters
 * back to the pool. The touch, collider and depth switches are simply passed on to each letter.
 * The fade works on the shared parent widget and, when it starts, sets off each letter's own
 * flash, so EndFade has to settle both.
 */
#include "puzzle/board/BoxWidgetRoot.h"

#include "assets/pools/PrefabManager.h"
#include "core/UTF8.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/tween/Tweens.h"
#include "puzzle/rules/Piece.h"
#include "ui/effects/TweenExtension.h"

namespace peldram {
namespace {

constexpr int kOverlayDepth = 8;

// Where a cell's letter sits beside the anchor's.
Vector3 PlaceBeside(BlockPoint anchor, BlockPoint cell) {
    // The y difference is taken the other way round, because rows with a higher y lie lower: with
    // the anchor at (2, 1), cell (3, 3) lands one cell to the right and two cells down.
    return {(cell.x - anchor.x) * SquareCoordinate::SizeX(), (anchor.y - cell.y) * SquareCoordinate::SizeY(), 0};
}

bool CrossBlockSorter(Handle<CrossBlockWidget> left, Handle<CrossBlockWidget> right) {
    return left->CrossIndex() < right->CrossIndex();
}

} // namespace

const Type& BoxWidgetRoot::StaticType() {
    static const Type type = Describe<BoxWidgetRoot, Component>("BoxWidgetRoot").Build();
    return type;
}

Handle<BoxWidgetRoot> BoxWidgetRoot::Create(Handle<GameObject> parent2) {
    return PrefabPoolExtensions::Spawn<BoxWidgetRoot>(parent2, "addons/lanterns/BoxWidgetRoot");
}

void BoxWidgetRoot::OnCreated() {
    mBoxRootWidget = gameObject().GetComponent<UIWidget>();
}

void BoxWidgetRoot::Recycle() {
    ClearCrossBlockWidget(0);
    // Its next use may be a piece that is dealt without a fade.
    EndFade();
    PrefabPoolExtensions::GreenRecycle(gameObject());
}

void BoxWidgetRoot::SetData(const Piece& piece, int colorIndex) {
    mRootIndex = piece.RootIndex();
    mColorIndex = colorIndex;
    const auto cells = piece.Points();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Letters left from an earlier piece are used again, and new ones are made only past the
        // end of the list. If the widget had 5 letters and the piece has 3 cells, the first 3 are
        // set up anew and the clear after the loop recycles the other 2.
        if (i == mBoxWidgets.size())
            mBoxWidgets.push_back(CrossBlockWidget::Create(gameObject()));
        CrossBlockWidget& letter = *mBoxWidgets[i];
        letter.Init(*this, cells[i], piece.CellIndex(i), ToUtf8(LettersView(piece.CellLetters()).substr(i, 1)));
        letter.transform().SetLocalPosition(PlaceBeside(cells.front(), cells[i]));
    }
    ClearCrossBlockWidget(cells.size());
}

void BoxWidgetRoot::Absorb(BoxWidgetRoot& other) {
    const BlockPoint anchor = mBoxWidgets.at(0)->GetVec2();
    // The other list is emptied before its letters move, so recycling the other piece later cannot
    // hand them to the pool while they are in use here.
    for (const auto& letter : std::exchange(other.mBoxWidgets, {})) {
        letter->transform().SetParent(transform(), false);
        letter->transform().SetLocalPosition(PlaceBeside(anchor, letter->GetVec2()));
        letter->SetPiece(*this);
        mBoxWidgets.push_back(letter);
    }
    std::ranges::sort(mBoxWidgets, CrossBlockSorter);
}

void BoxWidgetRoot::ClearCrossBlockWidget(std::size_t index) {
    for (; mBoxWidgets.size() > index; mBoxWidgets.pop_back())
        if (const auto letter = mBoxWidgets.back())
            letter->Recycle();
}

void BoxWidgetRoot::LetGo() {
    for (const auto& letter : mBoxWidgets)
        letter->SetDragableState();
}

void BoxWidgetRoot::SwitchCrash(bool isCrash) {
    for (const auto& letter : mBoxWidgets)
        letter->SetInteractable(isCrash);
}

void BoxWidgetRoot::SwitchOverlay(bool isOverlay) {
    for (const auto& letter : mBoxWidgets)
        letter->SetOverlayDepth(isOverlay, kOverlayDepth);
}

void BoxWidgetRoot::SwitchFadeOut(float endValue, float delay, float duration) {
    if (!mBoxRootWidget)
        return;
    Tween& fade = TweenExtension::DOFade(*mBoxRootWidget, endValue, duration);
    fade.SetDelay(delay).OnStart([self = Handle(this)] { self->CoSwitchSubBoxWidgetFadeOut(); });
    // Hidden at once, so that the piece is not seen while the delay runs.
    mBoxRootWidget->SetAlpha(0);
}

void BoxWidgetRoot::EndFade() {
    if (mBoxRootWidget) {
        // The fade is killed before the alpha is set, or it would go on to overwrite it.
        Tweens::Kill(mBoxRootWidget);
        mBoxRootWidget->SetAlpha(1);
    }
    for (const auto& letter : mBoxWidgets)
        letter->EndFlash();
}

void BoxWidgetRoot::CoSwitchSubBoxWidgetFadeOut() {
    for (const auto& letter : mBoxWidgets)
        letter->CoCheckingGlowFadeOut();
}

} // namespace peldram
