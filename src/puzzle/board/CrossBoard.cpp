/*
 * Fits the board to the screen, scrolls it after a moving piece and keeps the creator's grid of
 * empty cells. DoSticker measures the space between two markers, then places the area, sizes the
 * scrolling surface and sets the clip, all from mDrawWidth and mDrawHeight, which therefore have
 * to be set first. Once KeepGrid has set mHasLevel, later measurements leave the board's position
 * and the size of that surface alone. The empty cells are stored row by row, and looking them up
 * by index relies on that order.
 */
#include "puzzle/board/CrossBoard.h"

#include "assets/pools/PrefabManager.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/UITools.h"
#include "platform/toolkit/drawing/UIPanel.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/toolkit/input/Collider.h"
#include "platform/toolkit/input/UIEventListener.h"
#include "platform/tween/Tweens.h"
#include "puzzle/board/Anagram.h"
#include "puzzle/board/CrossBoardWidget.h"
#include "puzzle/rules/BlocksFooter.h"
#include "ui/layout/Even.h"
#include "ui/scroll/R7UIScrollObjects.h"
#include "ui/scroll/R7UIScrollView.h"

namespace peldram {
namespace {

// The drag surface reaches a little past the sides of the screen.
constexpr int kDragOverhang = 20;
constexpr int kCell = static_cast<int>(BlocksFooter::PixelSizeF);

template <class T>
Handle<T> ComponentOf(Handle<GameObject> object) {
    return object ? object->GetComponent<T>() : nullptr;
}

void Place(Handle<GameObject> object, int y) {
    if (object)
        object->transform().SetLocalPosition({0, y, 0});
}

} // namespace

const Type& CrossBoard::StaticType() {
    static const Type type = Describe<CrossBoard, Sticker>("CrossBoard")
                                 .With("topPosition", &CrossBoard::topPosition)
                                 .With("bottomPosition", &CrossBoard::bottomPosition)
                                 .With("Container", &CrossBoard::widgetContainer)
                                 .With("TopSticker", &CrossBoard::TopSticker)
                                 .With("drawBoard", &CrossBoard::drawBoard)
                                 .With("editorBoard", &CrossBoard::editorBoard)
                                 .With("COMPLIMENT", &CrossBoard::COMPLIMENT)
                                 .With("DragBoard", &CrossBoard::DragBoard)
                                 .Build();
    return type;
}

void CrossBoard::OnCreated() {
    if (DragBoard)
        UIEventListener::Get(*DragBoard)->onDoubleClick = OnDragBoardDoubleClick;
    Sticker::OnCreated();
}

void CrossBoard::OnDragBoardDoubleClick(Handle<GameObject> /*go*/) {
    if (Anagram::main)
        Anagram::main->CenteringCrossWidgetRootFit();
}

void CrossBoard::SetDraggable(bool isDraggable) {
    if (DragBoard)
        DragBoard->SetActive(isDraggable);
}

void CrossBoard::DoSticker(const StretchedSticker& screen) {
    // PlaceArea uses the collider of DragBoard without a check of its own, so this test has to
    // come before it.
    if (!ComponentOf<BoxCollider>(DragBoard) || !topPosition || !bottomPosition)
        return;
    const float top = MarkerIn(transform().Parent(), *topPosition).y;
    const float bottom = MarkerIn(transform().Parent(), *bottomPosition).y;
    mDrawWidth = RoundToInt(screen.transform().LocalScale().x * screen.rawWidth());
    // An even height has two whole halves. With the markers at 300.4 and -199.3 the distance of
    // 499.7 becomes 500, and the centre, 301 - 250 = 51, is raised to 52.
    mDrawHeight = RoundUpToEven(CeilToInt(top - bottom));

    PlaceArea(RoundUpToEven(CeilToInt(top) - mDrawHeight / 2));
    FitPlacementGrid();
    FitClip();
    topPosition->SetActive(false);
    bottomPosition->SetActive(false);
}

void CrossBoard::PlaceArea(int center) {
    // In play the sticker goes to the centre and the board to 0; in the creator it is the other
    // way round.
    Place(TopSticker, mIsEditorBoard ? 0 : center);
    // During a level the board's own position says how far it is scrolled, so it must not be
    // reset.
    if (!mHasLevel)
        Place(gameObject(), mIsEditorBoard ? center : 0);
    BoxCollider& surface = *ComponentOf<BoxCollider>(DragBoard);
    if (mIsEditorBoard) {
        surface.SetSize(Vector3(1));
    } else {
        Place(DragBoard, 0);
        surface.SetSize({mDrawWidth + kDragOverhang, mDrawHeight, 1});
    }
    // Done after TopSticker has been placed, because it takes over that position, converted to the
    // space of its own parent.
    if (COMPLIMENT && TopSticker)
        COMPLIMENT->transform().SetLocalPosition({Vector2(MarkerIn(COMPLIMENT->transform().Parent(), *TopSticker)), 0});
}

// About three screens wide and two high.
void CrossBoard::FitPlacementGrid() {
    if (!ComponentOf<UIWidget>(editorBoard))
        return;
    // The division drops the remainder before the result is made even: if a cell were 60 units and
    // the width 700, 2100 / 60 = 35 would become 36.
    const SquareCoordinate grid{RoundUpToEven(3 * mDrawWidth / kCell), RoundUpToEven(2 * mDrawHeight / kCell)};
    // Stored during a level too, where only the surface keeps its size. The list needs at least
    // one entry here.
    BlocksFooter::Current().vaildInitFooters.front() = grid;
    if (!mHasLevel)
        SizeSurface(grid);
}

void CrossBoard::KeepGrid(SquareCoordinate placementGrid) {
    mHasLevel = true;
    SizeSurface(placementGrid);
}

void CrossBoard::SizeSurface(SquareCoordinate grid) {
    if (const auto surface = ComponentOf<UIWidget>(editorBoard))
        surface->SetDimensions(kCell * grid.width, kCell * grid.height);
}

void CrossBoard::FitClip() {
    if (const auto content = gameObject().GetComponent<R7UIScrollObjects>())
        content->Init();
    const auto view = ScrollView();
    if (!view)
        return;
    view->panel()->baseClipRegion = {0, 0, mDrawWidth, mDrawHeight};
    view->SaveBasePosition();
    view->RestrictWithinBounds(false);
}

Handle<R7UIScrollView> CrossBoard::ScrollView() const {
    const auto content = gameObject().GetComponent<R7UIScrollObjects>();
    return content ? content->ScrollView() : nullptr;
}

void CrossBoard::RestrictCrossWordBounds(const Transform& current, float duration) {
    const auto view = ScrollView();
    if (!view)
        return;
    // Measured in the clip's space, so that it holds at any zoom.
    const Bounds piece = UITools::RelativeWidgetBounds(view->transform(), current);
    // Half a cell at the board's present zoom: at a scale of 0.5, a cell of 60 units would give a
    // margin of 15.
    const float margin = transform().LocalScale().x * BlocksFooter::PixelSizeF / 2;
    const Vector2 min = Vector2(piece.min) - margin;
    const Vector2 max = Vector2(piece.max) + margin;

    const Vector3 offset = view->panel()->ConstrainOffset(min, max);
    if (offset == Vector3(0))
        return;
    // A board that is itself out of bounds is only brought back; this call then does not scroll
    // towards the piece.
    if (view->ConstrainOffset() != Vector3(0))
        return OnDragCrossBoardBounds();
    // There is nothing to scroll to beyond the edge of the board.
    if (const Bounds content = view->bounds(); ConstrainRect(content.min, content.max, min, max) != Vector2(0))
        return;

    // Reached only when a new scroll is needed, so that calls which need none let an earlier
    // scroll run on.
    Tweens::Kill(*this);
    Tweens::LocalMove(transform(), Vector3(Vector2(transform().LocalPosition()), 0) + offset, duration)
        .SetSnapping()
        .SetId(*this)
        .OnComplete([self = Handle(this)] { self->OnDragCrossBoardBounds(); });
}

void CrossBoard::OnDragCrossBoardBounds() {
    if (const auto view = ScrollView())
        view->RestrictWithinBounds(true);
}

void CrossBoard::ShowEditorCrossBoard() {
    const SquareCoordinate grid = BlocksFooter::Current().initFooter;
    // GetCrossBoard needs the width to turn a cell into x + y * width: on a board 10 cells wide,
    // (3, 2) is entry 23. This holds only as long as the loops below go row by row.
    mBoardWidth = grid.width;
    ClearRecycleBoardWidget();
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const auto cell = CrossBoardWidget::Create(editorBoard);
            cell->SetName("EmptyBoard");
            cell->point = {x, y};
            cell->transform().SetLocalPosition(grid.PuzzleToWorld(cell->point));
            mCrossBoardWidgets.push_back(cell);
        }
    }
}

void CrossBoard::ClearRecycleBoardWidget() {
    // The list is emptied before the cells go back to the pool, so that it keeps no handle to a
    // recycled one.
    for (const auto& cell : std::exchange(mCrossBoardWidgets, {}))
        if (cell)
            PrefabPoolExtensions::GreenRecycle(cell->gameObject());
}

Handle<CrossBoardWidget> CrossBoard::GetCrossBoardByIndex(int index) const {
    return index >= 0 && index < std::ssize(mCrossBoardWidgets) ? mCrossBoardWidgets[index] : nullptr;
}

std::vector<Handle<CrossBoardWidget>> CrossBoard::GetCrossBoard(const CrossKeyword& answer) const {
    std::vector<Handle<CrossBoardWidget>> cells;
    // Cells that are not found are left out, so the result can be shorter than the word, and its
    // positions need not match those of the letters.
    for (int i = 0; i < answer.Length(); ++i)
        if (const auto cell = GetCrossBoardByIndex(answer.Cell(i).x + answer.Cell(i).y * mBoardWidth))
            cells.push_back(cell);
    return cells;
}

void CrossBoard::ShowOccupancy(const Occupancy& cells) {
    if (mCrossBoardWidgets.empty())
        return;
    // Only cells with a record are touched; the others keep the colour they had.
    for (const BoardInfo& record : cells.Records())
        if (const auto cell = GetCrossBoardByIndex(cells.Grid().PuzzleToIndex(record.point)))
            cell->SetColorIndex(record.index);
}

} // namespace peldram
