/*
 * Turns pinches into zoom steps and slides the board to frame the crossword, either between the
 * thumbnail markers or within the drawing area. Zoom steps start from nowBoardScale, so code that
 * rescales the board has to keep it up to date. Both centring methods first move pieces in the
 * rules, then place the pictures, and start the slide last.
 */
#include "platform/engine/Input.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/tween/Tweens.h"
#include "puzzle/board/Anagram.h"
#include "puzzle/board/BoxWidgetRoot.h"
#include "puzzle/board/CrossBoard.h"
#include "puzzle/rules/BlocksFooter.h"
#include "ui/layout/Even.h"

namespace peldram {
namespace {

constexpr float kZoomStep = 0.08f;
// In pixels per frame: less is a trembling hand, more is a finger that has changed place.
constexpr int kPinchTremble = 8;
constexpr int kPinchJump = 100;
constexpr float kSlideSeconds = 0.3f;

// The scale, at most 1, at which the cells fit into an area.
float ScaleToFit(const CellBox& box, float width, float height) {
    // In an area of 6 by 6 cells, a crossword of 8 columns and 3 rows gets the least of 1, 0.75
    // and 2. An empty box would divide by zero, so callers turn it away first.
    return std::min(
        {1.f, width / (box.Columns() * BlocksFooter::PixelSizeF), height / (box.Rows() * BlocksFooter::PixelSizeF)});
}

} // namespace

void Anagram::OnFrame() {
    const auto touches = Input::Touches();
    if (mIsInitTutorial || touches.size() < 2 || !ab)
        return;
    if (touches[0].phase == TouchPhase::Moved || touches[1].phase == TouchPhase::Moved) {
        // Fingers that go from 200 to 215 pixels apart give 15 and one step larger. A frame makes
        // one step at most, however fast the pinch.
        const int spread = isEnlarge(oldPosition1, oldPosition2, touches[0].position, touches[1].position);
        if (spread >= kPinchJump || spread <= -kPinchJump)
            return;
        if (spread > kPinchTremble)
            ZoomOut();
        else if (spread < -kPinchTremble)
            ZoomIn();
    }
    // When neither finger has moved, this is all that happens, which gives the next move a
    // position to compare with.
    oldPosition1 = touches[0].position;
    oldPosition2 = touches[1].position;
}

int Anagram::isEnlarge(Vector2 oP1, Vector2 oP2, Vector2 nP1, Vector2 nP2) {
    // Truncation works towards zero, so 8.9 and -8.9 become 8 and -8 and neither counts as a
    // pinch.
    return Truncate(glm::distance(nP1, nP2) - glm::distance(oP1, oP2));
}

void Anagram::ZoomIn() {
    // From 0.64 a full step would reach 0.56, so the scale stops at 0.6.
    SetBoardScale(std::max(nowBoardScale - kZoomStep, minBoardScale));
}

void Anagram::ZoomOut() {
    SetBoardScale(std::min(nowBoardScale + kZoomStep, maxBoardScale));
}

void Anagram::SetBoardScale(float scale) {
    nowBoardScale = scale;
    ab->transform().SetLocalScale({scale, scale, 1});
}

void Anagram::SlideBoard(Vector3 position, float scale, bool isSnapping) {
    Transform& board = *ab->drawBoard->transform().Parent();
    Tweens::Kill(board);
    Tweens::LocalMove(board, position, kSlideSeconds).SetSnapping(isSnapping);
    Tweens::Scale(board, {scale, scale, 1}, kSlideSeconds);
}

void Anagram::CenteringThumbnailFitBlock() {
    // A held piece must be back in its place before the placed cells are measured.
    CancelDrag();
    const CellBox box = mBoard ? mBoard->PlacedBox() : CellBox();
    if (box.IsEmpty())
        return;
    EndFades();
    for (const Piece& piece : mBoard->DealtPieces())
        if (piece.IsPlaced())
            for (const auto& letter : PieceView(piece.RootIndex())->Widgets())
                letter->SetThumbnailLetter();

    ab->SetDraggable(false);
    ab->drawBoard->transform().SetLocalPosition(Vector3(0));
    MoveToRootPoint(*mBoard->CenterLastPiece());
    DebugEditorCrossBoard();

    Transform& board = *ab->drawBoard->transform().Parent();
    // The markers are measured with the board at its origin and unscaled, so that their
    // coordinates can serve directly as the target of the slide.
    board.SetLocalPosition(Vector3(0));
    board.SetLocalScale(Vector3(1));
    nowBoardScale = 1;

    const Vector3 upper = board.InverseTransformPoint(thumbnailTop1->transform().Position());
    const Vector3 lower = board.InverseTransformPoint(thumbnailTop2->transform().Position());
    const int width = FloorToInt(std::abs(lower.x - upper.x));
    const int height = RoundUpToEven(FloorToInt(upper.y - lower.y));
    // With the markers at heights 300 and 101, the height is 199, rounded up to 200, and the
    // middle is 200, where the exact one is 200.5.
    const int middle = RoundUpToEven(FloorToInt(upper.y) - height / 2);
    constexpr float kMargin = BlocksFooter::PixelSizeF;
    SlideBoard({0, middle, 0}, ScaleToFit(box, width - kMargin, height - kMargin), true);
}

void Anagram::CenteringCrossWidgetRootFit() {
    // While a piece is held, a double click is a second finger's, and must not shift the board under the first.
    if (!mBoard || mBoard->Held() || mBoard->PlacedBox().IsEmpty())
        return;
    mBoard->CenterPieces();
    // Zeroed before the loop, because MoveToRootPoint subtracts this offset from each position.
    ab->drawBoard->transform().SetLocalPosition(Vector3(0));
    for (const Piece& piece : mBoard->DealtPieces())
        MoveToRootPoint(piece);

    const Vector2 area = ab->DrawSize();
    // A crossword that would need 0.4 to fit is shown at 0.6 and reaches beyond the area.
    nowBoardScale = std::max(ScaleToFit(mBoard->PlacedBox(), area.x, area.y), minBoardScale);
    SlideBoard(Vector3(0), nowBoardScale, false);
}

Vector3 Anagram::ScreenPointToLocal(Vector2 point) const {
    if (!mCam)
        return {point, 0};
    return {Vector2(transform().InverseTransformPoint(mCam->ScreenToWorldPoint({point, 0}))), 0};
}

} // namespace peldram
