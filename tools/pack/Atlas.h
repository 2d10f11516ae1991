// Gathers pictures into one texture, and writes the object template whose UIAtlas names them.
#pragma once

#include "pack/Pictures.h"

#include <map>

namespace peldram {

struct Atlas {
    Image sheet;
    std::string objectTemplate;
};

// `texture` is the name that the sheet will be packed under.
Atlas BuildAtlas(const std::map<std::string, Picture>& sprites, const std::string& texture);

} // namespace peldram
