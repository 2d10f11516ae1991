// One Lua state with the standard libraries, both JSON variants and the socket core. It owns the table of the host
// objects that its scripts hold.
#pragma once

#include "platform/binding/LuaRef.h"
#include "platform/binding/ObjectTranslator.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace peldram {

class LuaState {
public:
    // Gives the script that `require` asks for by module name, or nothing.
    using FileReader = std::function<std::optional<std::string>(std::string_view name)>;

    LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;
    ~LuaState();

    // The owner of a main thread or of a coroutine's.
    static LuaState& From(lua_State* L);

    lua_State* Main() const { return mMain; }
    ObjectTranslator& Translator() { return mTranslator; }

    // Without a reader, `require` finds only what is loaded or preloaded: it never searches the file system.
    void SetFileReader(FileReader reader) { mFileReader = std::move(reader); }

    // Pushes the message handler that appends a traceback to an error text. Other error values pass unchanged.
    static void PushTraceback(lua_State* L);

private:
    friend class LuaRef;

    static int LoadRequiredFile(lua_State* L);
    void InstallLoader();

    lua_State* mMain;
    // Shared with every reference; null from the moment the state starts to close.
    std::shared_ptr<lua_State*> mLink;
    ObjectTranslator mTranslator;
    FileReader mFileReader;
    int mTraceback = LuaRef::kNone;
};

// Compiles source or bytecode, with or without a UTF-8 byte order mark. Leaves the chunk on the stack, or else the
// error text and returns false.
bool LoadChunk(lua_State* L, std::string_view bytes, const std::string& name);

// Pushes the table at a dotted path from the globals. A missing table is made, and is on top when `onNewTable` runs.
// Pushes nothing and returns false when a part of the path is something else.
bool PushGlobalPath(lua_State* L, std::string_view path, const std::function<void()>& onNewTable = nullptr);

// The bytes of a string, good while it is on the stack. A number is turned into its text in place.
std::optional<std::string_view> ToText(lua_State* L, int index);
void PushText(lua_State* L, std::string_view text);

// The text of an error value, or "Unknown Lua Error" when it has none.
std::string ErrorText(lua_State* L, int index = -1);

} // namespace peldram
