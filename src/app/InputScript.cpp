/*
 * Reads a recording of pointer and key events and plays it back frame by frame. The constructor
 * parses the whole text at once, so a mistake shows before the first frame, with its line number.
 * Each line holds a frame, an event name and its arguments, which the Take functions cut off the
 * front one by one. Post then sends the events of one frame to Input.
 */
#include "app/InputScript.h"

#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "platform/engine/Screen.h"

#include <algorithm>

namespace peldram {
namespace {

using Kind = InputEvent::Kind;

// The event names of the file format. AddLine searches them from the top and needs an exact match,
// so "Down" is unknown.
constexpr std::pair<std::string_view, Kind> kKinds[] = {
    {"down", Kind::TouchDown},       {"move", Kind::TouchMove},
    {"up", Kind::TouchUp},           {"mouse-down", Kind::MouseDown},
    {"mouse-move", Kind::MouseMove}, {"mouse-up", Kind::MouseUp},
    {"key-down", Kind::KeyDown},     {"key-up", Kind::KeyUp},
    {"wheel", Kind::Wheel},          {"text", Kind::Text},
};

// A recording line is short; a longer one is no recording.
constexpr std::size_t kLongestLine = 4096;

// A message goes to a terminal, where a control byte of the file could do anything.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Control characters and the byte-order mark, which shows as nothing, are named.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // As a signed char, a byte from 0x80 up would be negative and pass for a control
        // character. Unsigned, the bytes of UTF-8 letters are kept as they are, while an escape
        // byte becomes \x1B.
        const auto byte = static_cast<unsigned char>(text[index]);
        if (text.substr(index).starts_with(kByteOrderMark)) {
            escaped += "\\uFEFF";
            // The loop itself adds the last step, so all three bytes of the mark are passed over.
            index += kByteOrderMark.size() - 1;
        } else {
            escaped +=
                byte < 0x20 || byte == 0x7f ? Format("\\x{0:X2}", static_cast<int>(byte)) : std::string(1, text[index]);
        }
    }
    return escaped;
}

// Cuts the first word off rest and trims what remains, so the next call starts at a word again:
// "12 down 5 7" gives "12" and leaves "down 5 7". At the end of the line the word is empty, which
// the callers report as a missing number or key.
std::string_view TakeWord(std::string_view& rest) {
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
    rest = Trim(rest.substr(word.size()));
    return word;
}

template <class T>
T TakeNumber(std::string_view& rest) {
    const std::string_view word = TakeWord(rest);
    const std::optional<T> number = ParseNumber<T>(word);
    // Parsing alone could let an infinity or a NaN through as a float, and neither is a usable
    // position or wheel step.
    if (!number || !std::isfinite(*number))
        throw std::runtime_error(Format("expected a number, not \"{0}\"", word));
    return *number;
}

Key TakeKey(std::string_view& rest) {
    const std::string_view name = TakeWord(rest);
    if (const std::optional<Key> key = KeyFromName(name))
        return *key;
    throw std::runtime_error(Format("there is no key \"{0}\"", name));
}

} // namespace

// An editor may begin the file with a byte-order mark.
InputScript::InputScript(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        // Counts blank lines and comments too, so the number matches what an editor shows.
        ++number;
        try {
            if (line.size() > kLongestLine)
                throw std::runtime_error(Format("longer than {0} bytes", kLongestLine));
            AddLine(Trim(line));
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(Format("line {0}: {1}", number, Escaped(e.what())));
        }
    }
}

void InputScript::AddLine(std::string_view line) {
    if (line.empty() || line.starts_with('#'))
        return;
    const auto frame = TakeNumber<std::int64_t>(line);
    // Frames count from 1, so an earlier one would never come.
    if (frame < 1)
        throw std::runtime_error(Format("frame {0} never comes; the first is 1", frame));
    const std::string_view name = TakeWord(line);
    const auto kind = std::ranges::find(kKinds, name, &std::pair<std::string_view, Kind>::first);
    if (kind == std::end(kKinds))
        throw std::runtime_error(Format("there is no event \"{0}\"", name));

    InputEvent event{.kind = kind->second};
    if (event.kind == Kind::Text) {
        // Takes the rest of the line, inner spaces included, and leaves line empty for the check
        // below.
        event.text = std::exchange(line, {});
    } else if (event.kind == Kind::Wheel) {
        event.wheel = TakeNumber<float>(line);
    } else if (event.kind == Kind::KeyDown || event.kind == Kind::KeyUp) {
        event.key = TakeKey(line);
    } else {
        event.position.x = TakeNumber<float>(line);
        event.position.y = TakeNumber<float>(line);
        // The pointer's id may be left out: "5 down 10 20" means id 0, and "5 down 10 20 1" means
        // id 1.
        event.id = line.empty() ? 0 : TakeNumber<int>(line);
    }
    // Each branch has taken what it needs, so anything left over is a mistake, such as a third
    // number after a wheel step.
    if (!line.empty())
        throw std::runtime_error(Format("unexpected \"{0}\"", line));
    // Stored under its frame, so the lines of the file need not be in frame order.
    mEvents.emplace(frame, std::move(event));
}

void InputScript::Post(std::int64_t frame) const {
    for (auto [next, end] = mEvents.equal_range(frame); next != end; ++next) {
        InputEvent event = next->second;
        // The file measures y from the opposite edge to Input: on a screen 1920 high, 100 becomes
        // 1820. The flip is made on a copy and at posting time, so it uses the height of that
        // moment and leaves the stored event unchanged.
        event.position.y = static_cast<float>(Screen::Height()) - event.position.y;
        Input::Post(std::move(event));
    }
}

} // namespace peldram
