// The frame in which the board is shown. It fits the board to the screen, scrolls it so that a moving piece stays in
// sight, and in the level creator lays out a grid of empty cells. Any of its references may be missing.
#pragma once

#include "puzzle/rules/CrossKeyword.h"
#include "puzzle/rules/SquareCoordinate.h"
#include "ui/layout/StretchedSticker.h"

namespace peldram {

class CrossBoardWidget;
class Occupancy;
class R7UIScrollView;

class CrossBoard final : public Sticker {
public:
    PELDRAM_TYPE

    CrossBoard() : Sticker(&StretchedSticker::AddOnAfterStretched) {}

    // The visible area, in units, once the screen has been measured.
    Vector2 DrawSize() const { return {mDrawWidth, mDrawHeight}; }
    // For a level in play. From here on a new screen size neither scrolls the board nor changes how far it scrolls,
    // which could put pieces out of reach; the grid that fits the new screen is for the next level.
    void KeepGrid(SquareCoordinate placementGrid);
    // Switches the surface that scrolls the board and takes double clicks.
    void SetDraggable(bool isDraggable);

    // Scrolls until the piece is inside the clip, with half a cell to spare.
    void RestrictCrossWordBounds(const Transform& current, float duration);
    // Brings the board back inside its bounds at once.
    void OnDragCrossBoardBounds();

    // An empty cell for each cell of BlocksFooter's placement grid.
    void ShowEditorCrossBoard();
    void ClearRecycleBoardWidget();
    Handle<CrossBoardWidget> GetCrossBoardByIndex(int index) const;
    // The empty cells under a word, as far as there are any.
    std::vector<Handle<CrossBoardWidget>> GetCrossBoard(const CrossKeyword& answer) const;
    // Blackens the empty cells that are taken.
    void ShowOccupancy(const Occupancy& cells);

    // The parent of the pieces in play, and of the words in the creator.
    Handle<GameObject> drawBoard;
    // The parent of the compliments.
    Handle<GameObject> COMPLIMENT;
    bool mIsEditorBoard = false;

private:
    void OnCreated() override;
    void DoSticker(const StretchedSticker& screen) override;

    void PlaceArea(int center);
    void FitPlacementGrid();
    void SizeSurface(SquareCoordinate grid);
    void FitClip();
    Handle<R7UIScrollView> ScrollView() const;
    static void OnDragBoardDoubleClick(Handle<GameObject> go);

    // Markers of the area's upper and lower edge.
    Handle<GameObject> topPosition;
    Handle<GameObject> bottomPosition;
    Handle<GameObject> TopSticker;
    // Its widget is as large as the placement grid, which makes it the limit of scrolling.
    Handle<GameObject> editorBoard;
    Handle<GameObject> DragBoard;

    bool mHasLevel = false;
    int mDrawWidth = 0;
    int mDrawHeight = 0;
    int mBoardWidth = 0;
    // Row by row.
    std::vector<Handle<CrossBoardWidget>> mCrossBoardWidgets;
};

} // namespace peldram
