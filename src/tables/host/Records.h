// The record types of the host's three tables. No shared cell of a loaded record is null.
#pragma once

#include "tables/host/MBTable.h"

namespace peldram {

struct mb_data_sound_list : MBDefineInt<mb_data_sound_list> {
    SharedCell<std::string> path;
};

struct mb_data_sound_random : MBDefineInt<mb_data_sound_random> {
    // Pairs of a weight and a sound id.
    SharedCell<std::vector<int>> sounds;
};

struct mb_data_define : MBDefineInt<mb_data_define> {
    SharedCell<std::string> value;
};

} // namespace peldram
