/*
 * Runs the level creator: opens a level or makes one from the vocabulary, shows its words as
 * widgets, lets the author paint and mark letters by key, and cuts and saves the result. It works
 * on `mLevel`, the open level; `mAnswerinfo`, the layout on show; and `complimentKeywordList`.
 * Colours live in the letter widgets until GetBoard collects them. ShowCrossBoard sets the grid on
 * which new layouts are searched, and marking and saving do nothing until LoadLevelDraw or
 * OnClickLoad has opened a level.
 */
#include "puzzle/creator/WordCreatorScene.h"

#include "assets/pools/PrefabManager.h"
#include "core/Format.h"
#include "core/Text.h"
#include "platform/engine/Input.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/controls/UIToggle.h"
#include "platform/toolkit/input/UICamera.h"
#include "puzzle/board/CrossBoard.h"
#include "puzzle/board/CrossBoardWidget.h"
#include "puzzle/creator/ColorToggleWidget.h"
#include "puzzle/creator/WordCreator.h"
#include "puzzle/rules/BlocksFooter.h"
#include "puzzle/rules/LevelCheck.h"
#include "puzzle/words/WordGlobal.h"
#include "ui/R2UITools.h"
#include "ui/frames/R2UI2DParent.h"

namespace peldram {
namespace {

constexpr int kLeastKeepCount = 2;
constexpr float kSwatchPitch = 62;

// Words are looked up in lower case.
std::string ComplimentEntry(std::string_view key, std::string_view keyword) {
    return Format("{0}{1}{2}", key, WordData::kComplimentSeparator, ToLower(keyword));
}

} // namespace

const Type& WordCreatorScene::StaticType() {
    static const Type type = Describe<WordCreatorScene, Component>("WordCreatorScene")
                                 .With("checkControl", &WordCreatorScene::checkControl)
                                 .With("drawControl", &WordCreatorScene::drawControl)
                                 .With("colorBoard", &WordCreatorScene::colorBoard)
                                 .Build();
    return type;
}

void WordCreatorScene::OnCreated() {
    mCrossBoard = drawControl->GetComponent<CrossBoard>();
    mCrossBoard->mIsEditorBoard = true;
    // Slot 0 is "CheckWidget-2", slot 1 "CheckWidget-3" and so on; code that reads a slot later
    // allows for an empty handle.
    for (int slot = 0; slot < MAXNUM; ++slot)
        mCheckNumToggles[slot] =
            R2UIPrefs::FindComponent<UIToggle>(checkControl, Format("CheckWidget-{0}", slot + kLeastKeepCount));
    MakeColorToggles();
    // Set last, so whoever reaches the scene through `main` finds the board and the toggles in
    // place.
    main = this;
}

// Odd colours in the upper row, even ones below them.
void WordCreatorScene::MakeColorToggles() {
    for (int i = 0; i < 2 * COLORCOL; ++i) {
        // Integer division pairs the swatches into columns centred on x = 0. For i = 5 that is
        // column 2, y = -62 and colour 6. The last colour, 2 * COLORCOL, must be an index within
        // CrossLetterWidget::COLORS.
        const Vector3 position{kSwatchPitch * (i / 2 - (COLORCOL - 1) / 2.f), -kSwatchPitch * (i % 2), 0};
        const auto toggle =
            PrefabPoolExtensions::Spawn<ColorToggleWidget>(colorBoard, "addons/lanterns/ColorToggleWidget", position);
        toggle->SetColorIndex(i + 1);
        mColorToggles.push_back(toggle);
    }
}

void WordCreatorScene::OnFrame() {
    const auto hovered = UICamera::HoveredObject();
    const auto letter = hovered ? hovered->GetComponent<CrossLetterWidget>() : nullptr;
    if (!letter)
        return;
    constexpr std::string_view kKeys = "asdcg";
    // One key is handled per frame; if several go down together, the first in the order of `kKeys`
    // wins.
    const auto key = std::ranges::find_if(kKeys, [](char c) { return Input::WasKeyPressed(Key(c)); });
    if (key == kKeys.end())
        return;
    // Without a chosen swatch "a" does nothing. For the compliments the comparison serves as the
    // index: "c" takes key 0 and "g" key 1.
    if (const auto color = ChosenColor(); *key == 'a' && color)
        Paint(letter->point, *color);
    else if (*key == 'd')
        Paint(letter->point, PaintedBoard::kUnpainted);
    else if (*key == 'c' || *key == 'g')
        ToggleCompliment(*letter->mCrossParent, WordGlobal::ComplimentKEY[*key == 'g']);
}

std::optional<int> WordCreatorScene::ChosenColor() const {
    for (const auto& swatch : mColorToggles)
        if (swatch->gameObject().GetComponent<UIToggle>()->Value())
            return swatch->GetIsColorIndex();
    return std::nullopt;
}

// Where two words cross, a cell has a letter of each.
std::vector<Handle<CrossLetterWidget>> WordCreatorScene::GetCrossBlockCount(BlockPoint cell) const {
    std::vector<Handle<CrossLetterWidget>> letters;
    for (const auto& word : mCrossWordWidgets)
        for (const auto& letter : word->Widgets())
            if (letter->point == cell)
                letters.push_back(letter);
    return letters;
}

void WordCreatorScene::Paint(BlockPoint cell, int color) {
    // Both letters of a crossing get the colour. GetBoard later paints each word's letters into
    // the same cell, so if they differed, the word that comes last would decide.
    for (const auto& letter : GetCrossBlockCount(cell))
        letter->SetColorIndex(color);
}

void WordCreatorScene::ToggleCompliment(CrossWordWidget& word, std::string_view key) {
    if (!mLevel)
        return;
    const std::string keyword = word.Word();
    // The check also removes the word's present mark, so a key toggles its own mark and replaces
    // the other. On a word marked with key 1, "c" swaps that for key 0, and a second "c" leaves no
    // mark.
    const bool wasSet = CheckingCompliment(keyword, key);
    if (!wasSet)
        complimentKeywordList.push_back(ComplimentEntry(key, keyword));
    word.SetCompliment(wasSet ? std::string_view() : key);
}

// Takes every compliment off the word, and tells whether `key` was among them.
bool WordCreatorScene::CheckingCompliment(std::string_view keyword, std::string_view key) {
    bool wasSet = false;
    // The erasure stands first in the condition and the loop has no early exit, so entries for the
    // other keys go as well.
    for (const std::string_view each : WordGlobal::ComplimentKEY)
        if (std::erase(complimentKeywordList, ComplimentEntry(each, keyword)) > 0 && each == key)
            wasSet = true;
    return wasSet;
}

int WordCreatorScene::GetIsKeepCount() const {
    for (int slot = 0; slot < MAXNUM; ++slot)
        if (mCheckNumToggles[slot] && mCheckNumToggles[slot]->Value())
            return slot + kLeastKeepCount;
    return WordGlobal::KEEPCOUNT;
}

void WordCreatorScene::SetCheckKeepCount(int num) {
    // Anything below 1 means the default and 1 is raised to 2; a count of 5 switches on slot 3.
    // `at` throws for a count beyond the last toggle.
    const int count = num < 1 ? WordGlobal::KEEPCOUNT : std::max(num, kLeastKeepCount);
    if (const auto toggle = mCheckNumToggles.at(count - kLeastKeepCount))
        toggle->SetValue(true);
}

void WordCreatorScene::ShowCrossBoard() {
    // The grid is replaced before the board is shown, because cells number themselves by
    // `initFooter`.
    BlocksFooter::Current().initFooter = {BlocksFooter::width, BlocksFooter::height};
    mCrossBoard->ShowEditorCrossBoard();
}

void WordCreatorScene::LoadLevelDraw(int index) {
    if (WordGlobal::Current().mPackage.IsValidLevel(index)) {
        // A level that exists is shown as it was saved, and needs no words: only a table that reaches that far.
        WordGlobal::RequireVocabSlot(index);
    } else {
        // Fetched before anything is cleared: should the lookup throw, the open level and its
        // compliments are untouched.
        const std::vector<std::string> answers = WordGlobal::RequireVocab(index).answers;
        // Whatever the save does, the level opened before is no longer the one on show, and nothing may write into it,
        // nor mark a layout with its compliments.
        mLevel.reset();
        complimentKeywordList.clear();
        mAnswerinfo = WordCreator::CreateLevel(answers, false);
        // Inserting rather than updating lets `index` equal the number of levels, the place after
        // the last one; beyond that Save throws.
        WordCreator::Save(GeneratorNewLevel(mAnswerinfo), index, false);
    }

    // Taken only now, since Save replaces the whole package and an earlier reference would not
    // outlive that.
    const WordData::LEVEL& level = WordGlobal::GetLevels()[index];
    // Comes before the level is adopted, as ShowLoadCrossBlock uses the level's piece numbers as
    // indices just as they stand.
    CheckEditableLevel(level);
    mLevel = level;
    // The order matters from here on: ShowLoadBoard marks the words by this list, and
    // ShowLoadCrossBlock can paint only letters that ShowLoadBoard has created.
    complimentKeywordList = level.complimentKeywordSave;
    ShowLoadBoard(level.answerinfo);
    ShowLoadCrossBlock();
    SetCheckKeepCount(mLevel->keepcount);
}

void WordCreatorScene::LoadRandomDraw(int index) {
    const std::vector<std::string> answers = WordGlobal::RequireVocab(index).answers;
    // Only the layout changes, with its letters unpainted. `mLevel` stays, so a later save puts
    // the new layout into the level that is open.
    ShowLoadBoard(WordCreator::CreateLevel(answers, true));
}

void WordCreatorScene::OnClickLoad(int n) {
    // `n` counts from one, unlike the indices elsewhere in this class: 1 opens level 0.
    if (n < 1 || n > WordGlobal::Current().mPackage.GetCount())
        return;
    const WordData::LEVEL& level = WordGlobal::GetLevels()[n - 1];
    // Opening the same unchanged level again keeps compliments that have not been saved yet.
    if (mLevel != level)
        complimentKeywordList = level.complimentKeywordSave;
    mLevel = level;
    // Sent after the fields are set, so that a handler finds the new level in them.
    R2UI2DParent::CallOnEvent("PELDRAM_CREATELEVEL_TEST", {n});
}

void WordCreatorScene::ShowLoadBoard(std::string answerinfo) {
    // Parsed before the text is moved from and before the old words go; should parsing throw, the
    // board stays as it was.
    const std::vector<CrossKeyword> answers = ParseAnswerLayout(answerinfo);
    mAnswerinfo = std::move(answerinfo);
    ClearRecycleWordWidget();
    for (const CrossKeyword& answer : answers) {
        const auto word = CrossWordWidget::Create(mCrossBoard->drawBoard);
        word->Init(answer);
        word->SetCompliment(WordGlobal::GetIsCompliment(answer.Word(), complimentKeywordList));
        if (const auto cells = mCrossBoard->GetCrossBoard(answer); !cells.empty()) {
            // A word's letters are centred on its origin, so the origin belongs midway between its
            // end cells: with these at x = 100 and x = 300 it goes to 200. Without cells the word
            // stays at (0, 0), where Init put it.
            const Vector3 middle =
                (cells.front()->transform().LocalPosition() + cells.back()->transform().LocalPosition()) / 2.f;
            word->SetBoardPosition(middle.x, middle.y);
        }
        mCrossWordWidgets.push_back(word);
    }
}

void WordCreatorScene::ShowLoadCrossBlock() {
    const SquareCoordinate grid{mLevel->width, mLevel->height};
    // `index` is a shuffled list of the pieces, and its order has no effect here. Piece 0 gets
    // colour 1, because 0 means unpainted. A level just made from the vocabulary has no pieces, so
    // its letters stay blank.
    for (const int piece : mLevel->index)
        for (const int cell : mLevel->level[piece])
            Paint(grid.IndexToPuzzle(cell), piece + 1);
}

void WordCreatorScene::ClearRecycleWordWidget() {
    for (const auto& word : std::exchange(mCrossWordWidgets, {})) {
        if (word) {
            // The letters are pool objects of their own below the word, so they go back before it
            // does.
            word->ClearRecycleBlockWidget();
            PrefabPoolExtensions::GreenRecycle(word->gameObject());
        }
    }
}

PaintedBoard WordCreatorScene::GetBoard() const {
    // The cells come from the layout text, the widgets add only colours; Paint ignores a letter
    // whose cell is not in that layout.
    PaintedBoard board(ParseAnswerLayout(mAnswerinfo));
    for (const auto& word : mCrossWordWidgets)
        for (const auto& letter : word->Widgets())
            board.Paint(letter->point, letter->GetIsColorIndex());
    return board;
}

void WordCreatorScene::SaveLevel(int index) {
    if (!mLevel)
        return;
    // The pieces are those of the open level. Colours painted since then are not read here;
    // SaveUpdateCutterLevel cuts them.
    WordData::LEVEL level = ConvertToLevel(*mLevel);
    level.answerinfo = mAnswerinfo;
    Save(std::move(level), index);
}

void WordCreatorScene::SaveUpdateCutterLevel(int index) {
    if (!mLevel)
        return;
    std::optional<WordData::LEVEL> cut = WordCreator::GeneratorCutterLevel(GetBoard());
    if (!cut)
        return;
    // Save also refreshes `mLevel`, so the comparison below is between the layout on show and the
    // one just saved.
    Save(ConvertToLevel(std::move(*cut)), index);
    // The cut has moved a layout that did not start in the corner.
    if (mAnswerinfo != mLevel->answerinfo) {
        ShowLoadBoard(mLevel->answerinfo);
        // ShowLoadBoard has made new, unpainted letters, so the colours are put back from the
        // saved pieces. They may be renumbered: colours 1 and 4 come back as 1 and 2.
        ShowLoadCrossBlock();
    }
}

WordData::LEVEL WordCreatorScene::GeneratorNewLevel(std::string answerinfo) const {
    return {.keepcount = GetIsKeepCount(), .answerinfo = std::move(answerinfo)};
}

// Adds what the author has chosen beside the board.
WordData::LEVEL WordCreatorScene::ConvertToLevel(WordData::LEVEL level) const {
    // A freshly cut level has not been given the open level's key, so it is carried over. Callers
    // must have tested `mLevel` first.
    level.key = mLevel->key;
    level.keepcount = GetIsKeepCount();
    level.complimentKeywordSave = complimentKeywordList;
    return level;
}

void WordCreatorScene::Save(WordData::LEVEL level, int index) {
    WordCreator::Save(std::move(level), index, true);
    // Read back from the package rather than kept from the argument, so that `mLevel` includes
    // whatever Renumber changed. If the save throws, `mLevel` keeps its former value.
    mLevel = WordGlobal::GetLevels()[index];
}

} // namespace peldram
