// The script functions that read packed tables. None of them allocates, and each checks what it was given.
#pragma once

struct lua_State;

namespace peldram {

struct PackedAccess {
    struct Metamethods {
        int (*index)(lua_State*);
        int (*count)(lua_State*);
        int (*toString)(lua_State*);
        int (*next)(lua_State*);
        int (*keyBeforeFirst)();
    };

    // Index(line, key). Where the fields table holds a number above 10000 in place of a column, it is the key of a
    // function there: up to 11000 the read gives that function, and beyond that what it returns for the line.
    static int Index(lua_State* L);
    // GetCell(row, column), with rows counted from 0.
    static int GetCell(lua_State* L);

    static const Metamethods kIdColumn;
    static const Metamethods kArray;
    static const Metamethods kArrayMulti;
};

} // namespace peldram
