// The game's constants, which come from the "define" table. Scripts may change them afterwards.
#pragma once

#include "core/Service.h"

#include <string>
#include <vector>

namespace peldram {

class GameDefine : public Service<GameDefine> {
public:
    // Fills the constants, once the tables are loaded.
    static void OnGameStart();

    // Any define by id. A missing one, or a text that is no number, reads as zero or empty. Lists are separated by "*".
    static int GetInt(int id);
    static float GetFloat(int id);
    static std::string GetString(int id);
    static std::vector<int> GetIntArray(int id);
    static std::vector<float> GetFloatArray(int id);
    static std::vector<std::string> GetStringArray(int id);

    // The width and height of a piece cell's touch area.
    std::vector<float> clickSize;
    int goldinit = 0;
    int golddaily = 0;
    int goldads = 0;
    // How far a picked piece is lifted above the finger.
    int tapOffset = 0;
    int dragforce = 0;
};

} // namespace peldram
