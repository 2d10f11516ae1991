// What scripts see of the word game. Level numbers count from 1 here.
#pragma once

namespace peldram {

struct LuaToPuzzle {
    // The table "WordPuzzle": the board in play. Without one its functions do nothing.
    static void RegisterWordPuzzle();
    // The table "WordGlobal": choosing and loading word packages.
    static void RegisterWordGlobal();
    // The table "WordCreator": the level creator's screen. Without one its functions do nothing.
    static void RegisterWordCreator();
    // The class "WordLINE".
    static void RegisterWordLINE();
    // The table "BlockFlowing".
    static void RegisterBlockFlowing();
};

} // namespace peldram
