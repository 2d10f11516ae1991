// Goes through the sample game as a player would, by tapping what is on the screen.
#pragma once

#include "support/BoardDriver.h"

namespace peldram {

class Player {
public:
    explicit Player(TestHost& host) : hand(host), board(host), mHost(host) {}

    // A level of the content, by its package and its place there from 1. The empty package stands for the end of the
    // game.
    struct Level {
        std::string_view package;
        int index = 0;
    };

    // Writes a save for the next start, in which every level before `next` is cleared.
    void WriteSave(Level next, int difficulty = 1, std::string_view language = "en_us", int gold = 200);
    // As the level list counts, from 1 through the whole game. The game must be running.
    static int NumberOf(Level level);
    // The levels of a package, or of the whole game.
    static int CountLevels(std::string_view package = {});
    // Starts the game and waits for the home screen.
    void Start();

    // A frame, or with "Frame/Name" the active object of that name anywhere in it. Null when there is none.
    static Handle<GameObject> Find(std::string_view path);
    // The label on that object.
    static std::string TextOf(std::string_view path);

    // These throw when the frame does not come, or when the object is missing or covered.
    void Await(std::string_view frame);
    void Tap(std::string_view path);
    void Tap(const GameObject& object);
    // Solves the level in play and waits for the dialog that follows.
    void ClearLevel();

    Gestures hand;
    BoardDriver board;

private:
    TestHost& mHost;
};

} // namespace peldram
