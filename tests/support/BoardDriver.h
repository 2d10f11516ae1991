// Plays the live board (Anagram::main) as a player would: only through touches, on what can be seen.
//
//     BoardDriver player(host);
//     ASSERT_TRUE(player.ClearLevel());
#pragma once

#include "support/PuzzleSolver.h"
#include "support/UIStage.h"

namespace peldram {

// For a host with bare scripts: starts the pools and the sound, makes a canvas, and shows the template on it.
Handle<GameObject> OpenBareScreen(TestHost& host, std::string_view templateName);

class BoardDriver {
public:
    explicit BoardDriver(TestHost& host) : mHost(host), mHand(host) {}

    // Drags pieces until the words are solved. False when it gets stuck. It stops after the last drop, so that a
    // handler of the clear event may have loaded another level by then.
    [[nodiscard]] bool ClearLevel();
    // One whole drag: Grab, CarryTo and Release.
    void Play(PuzzleMove move);

    // Presses the piece, after scrolling it into sight if need be, and starts to drag. Throws when it is not taken up.
    void Grab(int rootIndex);
    // Moves the finger until the held piece's first letter is over the placement cell.
    void CarryTo(BlockPoint rootPoint);
    void Release();

    // Runs frames until the pieces have faded in and the board has stopped moving.
    void WaitUntilStill();

    // Where things are on the screen.
    static Vector2 PointOfCell(BlockPoint placementCell);
    static Vector2 PointOfPiece(int rootIndex);
    // Somewhere on the board that no piece covers.
    static Vector2 FreePoint();

private:
    Vector2 BringIntoSight(int rootIndex);
    void ScrollBy(Vector2 pixels);

    TestHost& mHost;
    Gestures mHand;
    Vector2 mFinger{};
};

} // namespace peldram
