#include "pack/LuaSyntax.h"

#include "core/Format.h"
#include "core/UTF8.h"

#include <lua.hpp>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace peldram {
namespace {

// Lua 5.1 tells only the line of an error. Fed a byte at a time, its parser shows by what it has taken where it
// stopped: one byte past the token that it complains of, or at the end.
struct Feed {
    std::string_view source;
    std::size_t given = 0;
    bool ended = false;

    static const char* Read(lua_State*, void* data, std::size_t* size) {
        Feed& feed = *static_cast<Feed*>(data);
        feed.ended = feed.given == feed.source.size();
        *size = feed.ended ? 0 : 1;
        return feed.ended ? nullptr : feed.source.data() + feed.given++;
    }

    std::size_t Stop() const { return ended ? source.size() : given - 1; }
};

// Lua's message names the token as "near 'x'" at its end, which takes the place back to where the token begins.
std::size_t StartOfToken(std::string_view source, std::size_t stop, std::string_view message) {
    constexpr std::string_view kNear = " near '";
    const std::size_t near = message.rfind(kNear);
    if (near == message.npos || !message.ends_with('\''))
        return stop;
    const std::string_view token = message.substr(near + kNear.size(), message.size() - near - kNear.size() - 1);
    return stop >= token.size() && source.substr(stop - token.size(), token.size()) == token ? stop - token.size()
                                                                                             : stop;
}

} // namespace

void CheckLuaSyntax(std::string_view source) {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> L(luaL_newstate(), lua_close);
    if (!L)
        throw std::bad_alloc();
    Feed feed{WithoutByteOrderMark(source)};
    if (lua_load(L.get(), Feed::Read, &feed, "=") == 0)
        return;

    // The message begins with the chunk's empty name and the line, ":7: ".
    std::string_view message = lua_tostring(L.get(), -1);
    if (const std::size_t colon = message.find(": "); colon != message.npos)
        message.remove_prefix(colon + 2);
    const std::size_t at = StartOfToken(feed.source, feed.Stop(), message);
    const std::string_view before = feed.source.substr(0, at);
    const std::size_t lineStart = before.rfind('\n') + 1;
    throw std::runtime_error(
        Format("line {0}, column {1}: {2}", std::ranges::count(before, '\n') + 1, at - lineStart + 1, message));
}

} // namespace peldram
