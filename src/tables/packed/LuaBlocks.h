// Moves the blocks of a packed table onto the Lua stack and finds them there again.
#pragma once

#include "tables/packed/PackedLayout.h"

#include <lua.hpp>

#include <cstring>
#include <new>

namespace peldram {

// A new userdata that begins with `header` and has room for its values.
template <class Block>
Block& PushBlock(lua_State* L, const Block& header) {
    return *new (lua_newuserdata(L, header.Size())) Block(header);
}

// Null unless the value is a userdata with a Block's tag and room for a Block's header.
template <class Block>
Block* ToTagged(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) < sizeof(Block))
        return nullptr;
    void* memory = lua_touserdata(L, index);
    return std::memcmp(memory, &Block::kTag, sizeof Block::kTag) == 0 ? static_cast<Block*>(memory) : nullptr;
}

// The same, and also null unless it is long enough for all that its header promises.
template <class Block>
Block* ToBlock(lua_State* L, int index) {
    Block* block = ToTagged<Block>(L, index);
    return block && block->Size() <= lua_objlen(L, index) ? block : nullptr;
}

} // namespace peldram
