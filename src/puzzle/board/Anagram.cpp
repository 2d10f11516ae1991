/*
 * Loads a level into a JigsawBoard and keeps the pictures of its pieces in step with it. The rules
 * change first and the pictures follow: MoveToRootPoint reads a piece's place back from mBoard. A
 * drag starts in SetDragCurrentRoot and ends in UpdateCurrentRootValidPosition or CancelDrag.
 * Scripts called through SendEvent may load another level or destroy the controller, so what
 * follows such a call depends on its result.
 */
#include "puzzle/board/Anagram.h"

#include "core/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/text/UILabel.h"
#include "platform/tween/Tweens.h"
#include "puzzle/board/BoxWidgetRoot.h"
#include "puzzle/board/CrossBoard.h"
#include "puzzle/board/FingerTutorial.h"
#include "puzzle/rules/BlocksFooter.h"
#include "puzzle/rules/LevelCheck.h"
#include "puzzle/words/WordGlobal.h"
#include "puzzle/words/WordSound.h"
#include "ui/R2UITools.h"
#include "ui/frames/R2UI2DParent.h"

namespace peldram {
namespace {

constexpr float kFadeInStagger = 0.12f;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kDragScrollSeconds = 0.8f;
constexpr float kDealScrollSeconds = 0.3f;

} // namespace

const Type& Anagram::StaticType() {
    static const Type type = Describe<Anagram, Component>("Anagram")
                                 .With("fingerGO", &Anagram::fingerGO)
                                 .With("hintControl", &Anagram::hintControl)
                                 .With("crossBoard", &Anagram::crossBoard)
                                 .With("thumbnailTop1", &Anagram::thumbnailTop1)
                                 .With("thumbnailTop2", &Anagram::thumbnailTop2)
                                 .Build();
    return type;
}

void Anagram::OnCreated() {
    fingerTuto = fingerGO ? fingerGO->GetComponent<FingerTutorial>() : nullptr;
    ab = crossBoard ? crossBoard->GetComponent<CrossBoard>() : nullptr;
    // Checked before main is set, so a controller with missing parts never becomes the current
    // one.
    if (!fingerTuto || !hintControl || !ab || !ab->drawBoard)
        throw std::runtime_error("Anagram needs fingerGO (a FingerTutorial), hintControl and crossBoard (a CrossBoard "
                                 "with its drawBoard)");
    main = this;
    ab->mIsEditorBoard = false;
    mCam = R2UI2DParent::GetCamera();

    const auto findSlot = [this](std::string_view name) -> MeaningSlot {
        const auto slot = R2UIPrefs::GO_FindCall_X(hintControl, name);
        return slot ? MeaningSlot{slot->GetComponent<UIWidget>(), R2UIPrefs::FindCall_label(slot, "TEXT")}
                    : MeaningSlot();
    };
    mMeaningSlots = {findSlot("BGcolor"), findSlot("BGcolor2")};
    DisableChinese();
}

void Anagram::OnDestroyed() {
    // A held piece hangs under the drag root, which may outlive the board.
    if (const auto held = std::exchange(mCurrentRoot, nullptr))
        held->gameObject().Destroy();
    // Whichever board goes, the scripts are left without one until the next is made.
    main = nullptr;
}

void Anagram::LoadLevel(int levelIndex, bool isTutorial) {
    const WordGlobal& words = WordGlobal::Current();
    // Levels 1, 0 and -3 all give position 0, and level 5 gives position 4.
    const int position = std::max(levelIndex, 1) - 1;
    if (!words.mPackage.IsValidLevel(position))
        throw LevelError(Format("the package {0} has no level {1}", words.PackageNameText(), position + 1));
    BlocksFooter& grids = BlocksFooter::Current();
    // The new board is built and checked in a local variable. If either step throws, the old
    // level, its pictures and a running drag are untouched.
    auto board = std::make_unique<JigsawBoard>(words.mPackage.levels[position], mFitMode, grids.vaildInitFooters);
    // A player would find out only by getting stuck in it.
    CheckFinishableLevel(board->Level(), board->Answers().Keywords(), board->GetFitCount());

    // This has to happen while mBoard is still the old board, because the held piece is put back
    // there and its picture is about to be recycled.
    CancelDrag();
    for (const auto& view : std::exchange(mBoxWidgetRoots, {}))
        if (view)
            view->Recycle();

    mBoard = std::move(board);
    const WordData::VOCAB* vocab = words.mPackage.FindVocab(position);
    mVocab = vocab ? std::optional(*vocab) : std::nullopt;
    mCurLevelIndex = levelIndex;
    // Lets SendEvent notice that a handler has loaded a level.
    ++mLoadCount;
    mIsLevelClear = false;
    mIsInitTutorial = isTutorial;
    grids.coordinate = mBoard->LevelGrid();
    grids.initFooter = mBoard->PlacementGrid();
    if (const auto candidate = mBoard->FittingCandidate())
        FWDebugUtil::LogNote("validInitFooter, {0}", *candidate);

    ab->KeepGrid(mBoard->PlacementGrid());
    // Comes before the pieces are placed: MoveToRootPoint subtracts the offset of drawBoard, so
    // zeroing that offset afterwards would leave the pieces shifted.
    ResetView();
    GenerateQueueBlock();
    ShowDealtPieces();
    DebugEditorCrossBoard();
    // Sent last, when the level is complete, because a handler may load another one. The result is
    // then false and the new board's dragging is left alone.
    if (isTutorial && SendEvent("PELDRAM_INIT_TUTORIAL"))
        ab->SetDraggable(false);
}

void Anagram::ResetView() {
    // Stop is called only while the finger is active, so this must precede the line that may
    // deactivate it.
    DisableTutorial();
    fingerGO->SetActive(mIsInitTutorial);
    DisableChinese();

    // The last level's board may still be sliding.
    Tweens::Kill(ab->transform());
    ab->transform().SetLocalPosition(Vector3(0));
    // The zoom that pinches step from goes back to 1 with the scale, or the next pinch would jump to the old zoom.
    SetBoardScale(1);
    ab->drawBoard->transform().SetLocalPosition(Vector3(0));
    ab->SetDraggable(true);
}

// Makes a picture for the queued pieces too. The order of creation makes a picture's place in
// mBoxWidgetRoots equal to its root index, which PieceView relies on.
void Anagram::GenerateQueueBlock() {
    for (const Piece& piece : mBoard->Pieces()) {
        const auto view = BoxWidgetRoot::Create(ab->drawBoard);
        view->SetName(Format("BoxBoardRoot-{0}", piece.RootIndex()));
        view->transform().SetLocalPosition(mBoard->LevelGrid().PuzzleToWorld(piece.Points().front()));
        view->SetData(piece, mBoard->Level().index[piece.RootIndex()]);
        // With 3 pieces dealt out of 7, roots 0 to 2 are visible and 3 to 6 wait hidden until
        // ShowDeal.
        view->gameObject().SetActive(piece.RootIndex() < std::ssize(mBoard->DealtPieces()));
        mBoxWidgetRoots.push_back(view);
    }
}

void Anagram::ShowDealtPieces() {
    float turn = 0;
    for (const int rootIndex : mBoard->FadeInOrder([](int count) { return Random::Range(0, count); })) {
        MoveToRootPoint(mBoard->Pieces()[rootIndex]);
        // The delay follows the turn in the random order, not the root index: the first piece
        // waits 0.12 seconds and the third 0.36.
        PieceView(rootIndex)->SwitchFadeOut(1, ++turn * kFadeInStagger, kFadeInSeconds);
    }
}

// For letters that take another look: a flash that came later would make them look unsolved again.
void Anagram::EndFades() {
    for (const Piece& piece : mBoard->DealtPieces())
        if (!piece.GetIsEmpty())
            PieceView(piece.RootIndex())->EndFade();
}

void Anagram::ClearBoxWidgetRoot() {
    if (!mBoard)
        return;
    CancelDrag();
    // Cleared pictures become null instead of being erased, so the queued ones keep their index,
    // and a second call skips the nulls.
    for (const Piece& piece : mBoard->DealtPieces())
        if (const auto view = std::exchange(mBoxWidgetRoots.at(piece.RootIndex()), nullptr))
            view->Recycle();
    mBoard->ClearPieces();
}

bool Anagram::SetDragCurrentRoot(BoxWidgetRoot& root) {
    const auto found = std::ranges::find(mBoxWidgetRoots, Handle(root));
    // The picture is looked up first, so a stranger never reaches TakeUp, which changes the rules'
    // state. A match also proves that mBoard exists, since pictures are made only after it is set.
    if (found == mBoxWidgetRoots.end() || !mBoard->TakeUp(root.RootIndex()))
        return false;
    mCurrentRoot = root;
    DisableTutorial();
    return true;
}

void Anagram::SlidingCrossWidgetRoot(const BoxWidgetRoot& current) {
    if (main)
        main->ab->RestrictCrossWordBounds(current.transform(), kDragScrollSeconds);
}

void Anagram::UpdateCurrentRootValidPosition() {
    const auto view = std::exchange(mCurrentRoot, nullptr);
    if (!view)
        return;
    // Measured in the board's own space, which takes out its slide and zoom. At scale 2, a piece
    // 100 units to the right of the board's origin reads 50, so the drop finds the same cell at
    // any zoom.
    const Vector3 position = ab->transform().InverseTransformPoint(view->GetTopPosition());
    view->transform().SetParent(ab->drawBoard->transform());

    const auto drop = mBoard->Drop(mBoard->PlacementGrid().WorldToPuzzle(position));
    // Needed for a refused drop as well, because the picture must leave the finger for the place
    // that the rules now give the piece.
    ShowDrop(drop, view->RootIndex());
    if (!drop.hasLanded) {
        WordSound::Play(WordSound::WRONG);
    } else {
        // The answers are played back, and a clear is announced, before the board is refilled. A handler of the clear
        // that loads another level or destroys the board ends the drop.
        if (!CheckingAnswerClassic(drop.answerlist))
            return;
        // New pieces are dealt only after a solved word; a landing that solves nothing leaves the
        // queue alone.
        if (!drop.answerlist.empty())
            ShowDeal(mBoard->GenerateFitPixBlock());
    }
    DebugEditorCrossBoard();
}

void Anagram::ShowDrop(const JigsawBoard::DropResult& drop, int rootIndex) {
    MoveToRootPoint(mBoard->Pieces()[rootIndex]);
    for (const CrossMerger::Merge& merge : drop.merges)
        PieceView(merge.receiver)->Absorb(*PieceView(merge.absorbed));
    if (!drop.answerlist.empty())
        EndFades();
}

void Anagram::ShowDeal(int dealtCount) {
    // With 5 pieces dealt and a count of 2, these are the fourth and fifth. A count of 0 gives an
    // empty span, and the board does not scroll.
    const auto fresh = mBoard->DealtPieces().last(dealtCount);
    for (const Piece& piece : fresh) {
        PieceView(piece.RootIndex())->gameObject().SetActive(true);
        MoveToRootPoint(piece);
    }
    if (!fresh.empty())
        ab->RestrictCrossWordBounds(PieceView(fresh.back().RootIndex())->transform(), kDealScrollSeconds);
}

void Anagram::CancelDrag() {
    if (!mBoard || !mBoard->Held())
        return;
    // Read before PutBack ends the hold, since the piece is still needed to place its picture.
    const Piece& piece = *mBoard->Held();
    mBoard->PutBack();
    if (const auto view = std::exchange(mCurrentRoot, nullptr)) {
        view->LetGo();
        view->transform().SetParent(ab->drawBoard->transform());
        MoveToRootPoint(piece);
    }
}

// A piece that has found no room stays where it is.
void Anagram::MoveToRootPoint(const Piece& piece) {
    if (!piece.IsPlaced())
        return;
    const Vector3 layer = ab->drawBoard->transform().LocalPosition();
    Transform& view = PieceView(piece.RootIndex())->transform();
    // Grid positions count from the parent of drawBoard, but the picture hangs under drawBoard
    // itself. With the layer shifted by 40, a piece due at 300 gets 260.
    view.SetLocalPosition(mBoard->PlacementGrid().PuzzleToWorld(piece.GetVec2()) - Vector3(layer.x, layer.y, 0));
    view.SetLocalScale(Vector3(1));
}

void Anagram::DebugEditorCrossBoard() {
    ab->ShowOccupancy(mBoard->Cells());
}

bool Anagram::SendEvent(std::string_view name) {
    const unsigned loadCount = mLoadCount;
    R2UI2DParent::CallOnEvent(name);
    // Comparing load counts instead of level numbers also catches a handler that has reloaded the
    // same level.
    return IsAlive() && mLoadCount == loadCount;
}

} // namespace peldram
