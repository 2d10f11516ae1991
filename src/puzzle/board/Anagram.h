// The board controller: it sits between the rules (JigsawBoard), the pictures of the pieces, and the scripts, which
// drive it through the table "WordPuzzle".
//
// Loading and moves are in Anagram.cpp, zoom and centring in AnagramView.cpp, and what follows a solved word, with the
// hints, in AnagramFeedback.cpp.
#pragma once

#include "platform/engine/scene/GameObject.h"
#include "puzzle/rules/JigsawBoard.h"

namespace peldram {

class BoxWidgetRoot;
class Camera;
class CrossBlockWidget;
class CrossBoard;
class FingerTutorial;
class UILabel;
class UIWidget;

class Anagram final : public Component {
public:
    PELDRAM_TYPE

    using LetterWidgets = std::vector<Handle<CrossBlockWidget>>;

    // The controller that was created last.
    static constinit inline Handle<Anagram> main;

    static constexpr float minBoardScale = 0.6f;
    static constexpr float maxBoardScale = 2;

    // Level numbers count from 1, and those below mean the first. Throws LevelError before anything has changed.
    void LoadLevel(int levelIndex, bool isTutorial);
    // Recycles the pieces on the board. The queue stays.
    void ClearBoxWidgetRoot();

    // Null until a level is loaded.
    const JigsawBoard* Board() const { return mBoard.get(); }
    // The picture of a piece that is on the board.
    Handle<BoxWidgetRoot> PieceView(int rootIndex) const { return mBoxWidgetRoots.at(rootIndex); }
    Handle<CrossBoard> View() const { return ab; }
    int LevelIndex() const { return mCurLevelIndex; }
    bool IsLevelClear() const { return mIsLevelClear; }

    // False when the piece may not be taken up, as while another is held.
    bool SetDragCurrentRoot(BoxWidgetRoot& root);
    Handle<BoxWidgetRoot> CurrentRoot() const { return mCurrentRoot; }
    static void SlidingCrossWidgetRoot(const BoxWidgetRoot& current);
    // The drop. Its answer feedback may run scripts, which may load another level or destroy the board.
    void UpdateCurrentRootValidPosition();
    // Sends a held piece back without a sound. The finger that held it moves nothing from then on.
    void CancelDrag();

    // By how much two fingers have moved apart.
    static int isEnlarge(Vector2 oP1, Vector2 oP2, Vector2 nP1, Vector2 nP2);
    // In makes the board smaller and out makes it larger.
    void ZoomIn();
    void ZoomOut();
    // Shrinks the finished crossword into the area between the two thumbnail markers.
    void CenteringThumbnailFitBlock();
    void CenteringCrossWidgetRootFit();
    Vector3 ScreenPointToLocal(Vector2 point) const;

    // Lights the first unsolved word that is all on the board. False when the level does not list its answers' cells.
    bool ShowHintAnswer();
    // Hides both meanings.
    void DisableChinese();
    // Plays one word's letters back, and clears the level when nothing is left to solve.
    void CheckingAnswer(const CrossKeyword& keyword, bool isAnimation);
    // How long the scripts should wait for the word that cleared the level, and for the last compliment.
    float LastAnswerTime() const { return mLastAnswerTime; }
    float LastComplimentTime() const { return mLastComplimentTime; }

    // Shows the finger, if the level was loaded as the tutorial and has a word for it.
    void StartTuto(int levelIndex);
    void ActiveTutorial(bool isTuto);
    void DisableTutorial();
    // Lights a word's letters and returns them with its direction; no letters unless they are all on the board.
    std::pair<LetterWidgets, CrossDir> GetIsTutos(std::string_view keyword);

    // For the next level that is loaded.
    CrossFitMode mFitMode = CrossFitMode::Easy;

private:
    struct MeaningSlot {
        Handle<UIWidget> background;
        Handle<UILabel> text;
    };

    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

    void ResetView();
    void GenerateQueueBlock();
    void ShowDealtPieces();
    void EndFades();
    void ShowDrop(const JigsawBoard::DropResult& drop, int rootIndex);
    // Shows the last so many dealt pieces where the rules have put them.
    void ShowDeal(int dealtCount);
    void MoveToRootPoint(const Piece& piece);
    void DebugEditorCrossBoard();
    // False when a handler has loaded another level or destroyed the controller.
    bool SendEvent(std::string_view name);

    void SetBoardScale(float scale);
    void SlideBoard(Vector3 position, float scale, bool isSnapping);

    // False when a handler of the clear has loaded another level or destroyed the controller.
    bool CheckingAnswerClassic(std::span<const CrossKeyword> answerlist);
    float CheckingAnswerBoard(const CrossKeyword& keyword, bool isAnimation);
    LetterWidgets GetCheckingAnswerBox(const CrossKeyword& keyword) const;
    bool ClearLevel(float answerTime);
    bool CoShowClearClassic();
    void ShowCompliment(const CrossKeyword& keyword, int index);
    void ShowComplimentText(std::string_view key, int index, float afterSecs);
    void ShowMeaning(const CrossKeyword& keyword, std::size_t index);
    void ShowEnglishText(const std::string& text, std::size_t index);
    void ShowChineseText(std::string_view keyword, std::size_t index);
    void EndTutorial();
    Handle<CrossBlockWidget> CheckIsHintLetter(BlockPoint levelCell) const;
    LetterWidgets CoAnimateHintLetter(std::size_t keywordIndex);

    Handle<GameObject> fingerGO;
    Handle<GameObject> hintControl;
    Handle<GameObject> crossBoard;
    Handle<GameObject> thumbnailTop1;
    Handle<GameObject> thumbnailTop2;

    Handle<CrossBoard> ab;
    Handle<FingerTutorial> fingerTuto;
    Handle<Camera> mCam;
    std::array<MeaningSlot, 2> mMeaningSlots;

    // The board has its own copy of the level and its words, so a script may replace the package meanwhile.
    std::unique_ptr<JigsawBoard> mBoard;
    std::optional<WordData::VOCAB> mVocab;
    int mCurLevelIndex = 0;
    unsigned mLoadCount = 0;
    bool mIsInitTutorial = false;
    bool mIsLevelClear = false;
    float mLastAnswerTime = 0.18f;
    float mLastComplimentTime = 0.32f;

    // By root index. Those still in the queue are hidden, and those cleared away are null.
    std::vector<Handle<BoxWidgetRoot>> mBoxWidgetRoots;
    Handle<BoxWidgetRoot> mCurrentRoot;

    Vector2 oldPosition1{};
    Vector2 oldPosition2{};
    float nowBoardScale = 1;
};

} // namespace peldram
