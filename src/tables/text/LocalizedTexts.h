// The texts of one file by key, as the host looks them up: one language's, perhaps with another's laid over them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace peldram {

class LocalizedTexts {
public:
    // Shorter keys first, so that most comparisons never look at the characters.
    struct LCompare {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        }
    };

    // The keys of the second text replace those of the first.
    static LocalizedTexts LoadTexts(std::string_view text1, std::string_view text2);

    // Lays a file's rows over the ones already here.
    void Add(std::string_view text);

    // The key is what follows the id's first point, or the whole id. An unknown key gives the id itself, and a key
    // whose row has no text gives nothing.
    std::optional<std::string> Find(std::string_view id) const;

private:
    std::map<std::string, std::optional<std::string>, LCompare> mTexts;
};

} // namespace peldram
