// The level creator's screen. Scripts drive it through the table "WordCreator", and the author presses keys while
// pointing at a letter: A paints it, D unpaints it, and C and G switch its word's compliment GOOD or GREAT.
//
// It edits a copy of the level; the package changes only when a save has succeeded. Indices count from 0.
#pragma once

#include "puzzle/creator/CrossWordWidget.h"
#include "puzzle/creator/PaintedBoard.h"

namespace peldram {

class ColorToggleWidget;
class CrossBoard;
class UIToggle;

class WordCreatorScene final : public Component {
public:
    PELDRAM_TYPE

    // The scene that was created last.
    static constinit inline Handle<WordCreatorScene> main;

    // Lays out the creator's empty grid.
    void ShowCrossBoard();
    // Opens a level. The one after the last is first made from its words, uncut, and saved. Throws LevelError.
    void LoadLevelDraw(int index);
    // Shows a new layout of that level's words, unpainted.
    void LoadRandomDraw(int index);
    // Makes it the current level and asks the scripts to play it. Unlike the rest, this counts from 1.
    void OnClickLoad(int n);

    // Saves the layout, the keep count and the compliments, and leaves the pieces as they are.
    void SaveLevel(int index);
    // Cuts the painted board into pieces and saves all of it.
    void SaveUpdateCutterLevel(int index);

    int GetIsKeepCount() const;
    void SetCheckKeepCount(int num);
    std::span<const Handle<CrossWordWidget>> Words() const { return mCrossWordWidgets; }

private:
    static constexpr int MAXNUM = 9;
    static constexpr int COLORCOL = 10;

    void OnCreated() override;
    // Whichever one goes, the scripts are left without one until the next is made.
    void OnDestroyed() override { main = nullptr; }
    void OnFrame() override;

    void MakeColorToggles();
    std::optional<int> ChosenColor() const;
    std::vector<Handle<CrossLetterWidget>> GetCrossBlockCount(BlockPoint cell) const;
    void Paint(BlockPoint cell, int color);
    void ToggleCompliment(CrossWordWidget& word, std::string_view key);
    bool CheckingCompliment(std::string_view keyword, std::string_view key);

    void ShowLoadBoard(std::string answerinfo);
    void ShowLoadCrossBlock();
    void ClearRecycleWordWidget();
    PaintedBoard GetBoard() const;

    WordData::LEVEL GeneratorNewLevel(std::string answerinfo) const;
    WordData::LEVEL ConvertToLevel(WordData::LEVEL level) const;
    void Save(WordData::LEVEL level, int index);

    Handle<GameObject> checkControl;
    Handle<GameObject> drawControl;
    Handle<GameObject> colorBoard;

    Handle<CrossBoard> mCrossBoard;
    // For the keep counts from 2 up.
    std::array<Handle<UIToggle>, MAXNUM> mCheckNumToggles;
    std::vector<Handle<ColorToggleWidget>> mColorToggles;
    std::vector<Handle<CrossWordWidget>> mCrossWordWidgets;

    std::optional<WordData::LEVEL> mLevel;
    // The layout on the board.
    std::string mAnswerinfo;
    // The level's compliments, with the changes that have not been saved.
    std::vector<std::string> complimentKeywordList;
};

} // namespace peldram
