// Breaks a text into lines and places its characters. It works in ems and never looks at pixels, so a text breaks and
// measures the same on every screen.
#pragma once

#include "core/Math.h"

#include <string_view>
#include <vector>

namespace peldram {

// What the layout needs to know of a font, in ems.
class TextMetrics {
public:
    virtual float Advance(char32_t character) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
    virtual float LineHeight() = 0;
    // From the top of a line down to its baseline.
    virtual float Ascent() = 0;

protected:
    ~TextMetrics() = default;
};

struct TextLayout {
    struct Character {
        char32_t code;
        // From the start of its line.
        float x;
        float advance;
    };

    struct Line {
        // A range of `characters`.
        std::size_t begin, end;
        float width;
    };

    // Lines end at line feeds and, when they would pass `maxWidth`, at spaces, after hyphens and between Chinese
    // characters; a word that is too long for a line is cut. There is always at least one line.
    void Arrange(std::string_view text, TextMetrics& metrics, float maxWidth);

    std::vector<Character> characters;
    std::vector<Line> lines;
    Vector2 size{};
    // Whether a word had to be cut.
    bool cutsWord = false;
};

} // namespace peldram
