/*
 * Solves the live board through touches, aiming each one by projecting scene objects to screen
 * points. ClearLevel asks the solver for one move at a time, and Play turns it into a drag: Grab
 * presses the piece, CarryTo steers it, Release drops it. These three share mFinger, the place of
 * the touch, so they must run in that order. Frames run in between until the board is still,
 * because a point measured on a moving board is soon out of date.
 */
#include "support/BoardDriver.h"

#include "app/GameAppLoad.h"
#include "assets/AssetBundleManager.h"
#include "core/Format.h"
#include "platform/engine/Screen.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/toolkit/input/UICamera.h"
#include "platform/tween/Tweens.h"
#include "puzzle/board/Anagram.h"
#include "puzzle/board/BoxWidgetRoot.h"
#include "puzzle/board/CrossBoard.h"
#include "ui/frames/GlueScreen.h"

namespace peldram {
namespace {

// Further than a press may wander before it is a drag.
constexpr Vector2 kNudge{12, 0};
constexpr int kMostMoves = 200;
constexpr int kMostScrolls = 12;

const JigsawBoard& Board() {
    if (!Anagram::main->Board())
        throw std::runtime_error("no level is loaded");
    return *Anagram::main->Board();
}

Vector2 ScreenCenter() {
    return Vector2(Screen::Width(), Screen::Height()) / 2.f;
}

// The middle of a letter that a press would reach.
std::optional<Vector2> ReachablePoint(const BoxWidgetRoot& piece) {
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    for (const auto& letter : piece.Widgets()) {
        // The ray must hit this very letter. One that lies under another object is passed over,
        // and the next letter of the piece is tried.
        const Vector2 point = ScreenPointOf(letter->gameObject());
        if (screen.Contains(point) && UICamera::Raycast(point).object == Handle(letter->gameObject()))
            return point;
    }
    return std::nullopt;
}

} // namespace

Handle<GameObject> OpenBareScreen(TestHost& host, std::string_view templateName) {
    GameAppLoad::GameObjectPool_LoadData();
    GlueScreen::Settings::Current().glue_conf_s = GlueScreen::k_0;
    const auto canvas = InstantiateJson(R"({"layer": 5, "components": {"UIRoot": {}, "GlueScreen": {}}, "children": [
        {"name": "Camera", "components": {"Camera": {"clearBackground": true, "backgroundColor": "#fbefdd"},
                                          "UICamera": {}}}]})",
                                        {});
    const auto screen = AssetBundleManager::Load<GameObject>(templateName)->Instantiate(canvas->transform());
    host.RunFrames();
    return screen;
}

bool BoardDriver::ClearLevel() {
    // A board lives until the next one has been made, so their addresses differ.
    const JigsawBoard* const board = &Board();
    // The solver is asked afresh after each drop, so it works from the board as it now is. The
    // limit ends the loop if its moves lead nowhere.
    for (int moves = 0; moves < kMostMoves; ++moves) {
        const auto move = NextMove(*board);
        if (!move)
            break;
        Play(*move);
        // Checked before the next NextMove(*board), which must not read through a pointer to a
        // board that has been replaced.
        if (!Anagram::main || &Board() != board)
            return true;
    }
    return Anagram::main->IsLevelClear();
}

void BoardDriver::Play(PuzzleMove move) {
    Grab(move.rootIndex);
    CarryTo(move.rootPoint);
    Release();
}

void BoardDriver::Grab(int rootIndex) {
    mFinger = BringIntoSight(rootIndex);
    mHand.TouchDown(mFinger);
    if (Anagram::main->CurrentRoot() != Anagram::main->PieceView(rootIndex))
        throw std::runtime_error(Format("piece {0} was not taken up", rootIndex));
    // The nudge stays in mFinger without spoiling the aim, since CarryTo measures from where the
    // piece is, not from where it was pressed.
    mHand.TouchMove(mFinger += kNudge);
}

// The board scrolls when a piece nears its edge, so the cell may move while the finger goes for it.
void BoardDriver::CarryTo(BlockPoint rootPoint) {
    const int rootIndex = Anagram::main->CurrentRoot()->RootIndex();
    // Both points are looked up at each call, so the gap is right again after the board has
    // scrolled under the finger.
    const auto miss = [&] { return PointOfCell(rootPoint) - PointOfPiece(rootIndex); };
    // An eighth of the distance between neighbouring cells: when they are 80 pixels apart, the
    // piece may be 10 pixels off.
    const float tolerance = glm::distance(PointOfCell({0, 0}), PointOfCell({1, 0})) / 8;
    for (int tries = 0; tries < kMostScrolls && glm::length(miss()) > tolerance; ++tries) {
        mHand.TouchMove(mFinger += miss());
        WaitUntilStill();
    }
}

void BoardDriver::Release() {
    mHand.TouchUp(mFinger);
}

void BoardDriver::WaitUntilStill() {
    const Transform& board = Anagram::main->View()->transform();
    const auto isFading = [](const Piece& piece) {
        const auto view = Anagram::main->PieceView(piece.RootIndex());
        return view && view->gameObject().GetComponent<UIWidget>()->Alpha() < 1;
    };
    // Empty at first, so the first check cannot pass: the board must show the same version at two
    // checks in a row.
    std::optional<std::uint32_t> version;
    const bool isStill = mHost.RunUntil([&] {
        return std::exchange(version, board.WorldVersion()) == board.WorldVersion() && !Tweens::IsTweening(board) &&
               std::ranges::none_of(Board().DealtPieces(), isFading);
    });
    if (!isStill)
        throw std::runtime_error("the board does not come to rest");
}

Vector2 BoardDriver::PointOfCell(BlockPoint placementCell) {
    return ScreenPointOf(Anagram::main->View()->gameObject(), Board().PlacementGrid().PuzzleToWorld(placementCell));
}

Vector2 BoardDriver::PointOfPiece(int rootIndex) {
    return ScreenPointOf(Anagram::main->PieceView(rootIndex)->gameObject());
}

Vector2 BoardDriver::FreePoint() {
    for (int step = 0; step < 100; ++step) {
        // Ten by ten points, from 0.55 to 1.45 times the centre. On a screen 720 wide, x runs from
        // 198 to 522 in steps of 36, which leaves out the edges.
        const Vector2 point = ScreenCenter() * (0.55f + 0.1f * Vector2(step % 10, step / 10));
        if (const auto hit = UICamera::Raycast(point).object; hit && hit->Name() == "DragBoard")
            return point;
    }
    throw std::runtime_error("the board cannot be reached");
}

Vector2 BoardDriver::BringIntoSight(int rootIndex) {
    for (int scrolls = 0; scrolls < kMostScrolls; ++scrolls) {
        WaitUntilStill();
        if (const auto point = ReachablePoint(*Anagram::main->PieceView(rootIndex)))
            return *point;
        // Drags by the gap between the piece and the centre, then looks again. With the centre at
        // (360, 640) and the piece at (900, 300) the gap is (-540, 340).
        ScrollBy(ScreenCenter() - PointOfPiece(rootIndex));
    }
    throw std::runtime_error(Format("piece {0} cannot be reached", rootIndex));
}

void BoardDriver::ScrollBy(Vector2 pixels) {
    const Vector2 start = FreePoint();
    mHand.TouchDown(start);
    mHand.TouchMove(start + kNudge);
    mHand.TouchMove(start + kNudge + pixels);
    // A finger that rests before it lifts leaves no momentum.
    mHost.RunSeconds(0.7f);
    mHand.TouchUp(start + kNudge + pixels);
}

} // namespace peldram
