// Recorded input for --input: one event a line, each with the frame it happens in, counted from 1.
//
//     30 down 360 900      also move and up; a fourth number is the finger (default 0)
//     40 mouse-down 10 20  also mouse-move and mouse-up; a fourth number is the button (default 0, the left)
//     50 wheel -1
//     60 key-down escape   also key-up
//     70 text hello there
//
// Positions are pixels from the top left, as in a screenshot. Blank lines and lines that begin with # are skipped.
#pragma once

#include "platform/engine/Input.h"

#include <map>

namespace peldram {

class InputScript {
public:
    InputScript() = default;
    // Throws an error that gives the line's number.
    explicit InputScript(std::string_view text);

    // Posts the events of the frame that is about to run.
    void Post(std::int64_t frame) const;

private:
    void AddLine(std::string_view line);

    std::multimap<std::int64_t, InputEvent> mEvents;
};

} // namespace peldram
