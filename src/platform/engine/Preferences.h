// A few texts by key that outlast the process. Changes reach the disk on Save and when the game quits.
#pragma once

#include "core/Service.h"

#include <map>
#include <string>
#include <string_view>

namespace peldram {

class Preferences : public Service<Preferences> {
public:
    // A file that cannot be read is logged, and the store starts empty.
    explicit Preferences(std::string path);

    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

    // A failure is logged and leaves the old file.
    static bool Save();

private:
    std::string mPath;
    std::map<std::string, std::string, std::less<>> mValues;
    bool mChanged = false;
};

} // namespace peldram
