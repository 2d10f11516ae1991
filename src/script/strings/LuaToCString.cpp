/*
 * Adds text functions to the global string table of the current state. Functions with ordinary
 * parameters are adapted by FunctionX; the others work on the Lua stack and return how many
 * results they pushed. Merge and Pack read their values through StackValues, which hides whether
 * they came as arguments or in a table. Reading a number as text changes it in place, so SplitN
 * and FileName, which may give their argument back, read a copy.
 */
#include "script/strings/LuaToCString.h"

#include "core/Format.h"
#include "core/Text.h"
#include "core/UTF8.h"
#include "script/LuaRgsHelper.h"
#include "script/strings/HostText.h"
#include "script/strings/PackFormat.h"
#include "script/strings/StringMergeHelper.h"

namespace peldram {

using namespace LuaRgsHelper;

namespace {

// The values behind the format in argument 1: the further arguments, or the elements of a table in argument 2.
class StackValues final : public ScriptValues {
public:
    enum class Source { Arguments, Table };

    StackValues(lua_State* L, Source source) : L(L), mTop(lua_gettop(L)), mSource(source) {}

    bool Has(std::size_t index) const override {
        // Argument 1 is the format, so value 0 is at position 2. A table counts as having every
        // value; a missing element reads as nil.
        return mSource == Source::Table || static_cast<int>(index) + 2 <= mTop;
    }
    double Number(std::size_t index) override { return Get<double>(Fetch(index)); }
    std::uint64_t ULong(std::size_t index) override { return GetULong(Fetch(index)); }
    // The text may be held only by the copy above mTop, so the view is good until the next read.
    std::string_view Bytes(std::size_t index) override { return Get<std::string_view>(Fetch(index)); }

private:
    // Reads go through a copy, because reading a number as text replaces it.
    int Fetch(std::size_t index) {
        // Drops the copy left by the read before, so the stack does not grow with the number of
        // values.
        lua_settop(L, mTop);
        if (mSource == Source::Table)
            lua_rawgeti(L, 2, static_cast<int>(index) + 1);
        else if (Has(index))
            lua_pushvalue(L, static_cast<int>(index) + 2);
        else
            lua_pushnil(L);
        return mTop + 1;
    }

    lua_State* L;
    int mTop;
    Source mSource;
};

int PutArgument(lua_State* L, int index) {
    lua_pushvalue(L, index);
    return 1;
}

// Through a copy, which it leaves on top of the stack, so that a number read as text is still a number when it is
// given back.
std::string_view BytesOf(lua_State* L, int index) {
    lua_pushvalue(L, index);
    return Get<std::string_view>(-1);
}

int SplitN(lua_State* L) {
    constexpr int kMaxPieces = 10;
    // Missing arguments become nil and extra ones go, which puts the copy at 4 and the pieces from
    // 5 on.
    lua_settop(L, 3);
    auto rest = BytesOf(L, 1);
    const auto separators = Get<std::string_view>(2);
    const int asked = Get<int>(3);
    if (rest.empty())
        return 0;
    if (separators.empty())
        return PutArgument(L, 1);
    if (asked > kMaxPieces)
        Raise("bad splitn count, must less than 10");
    if (asked == 1)
        return PutArgument(L, 1);

    static_assert(kMaxPieces <= LUA_MINSTACK);
    const int top = lua_gettop(L);
    // Each round cuts one piece, and the last place is kept for the rest: a,b;c with the
    // separators ,; and a count of 2 gives a and b;c. A count of 0 or less means up to 10 pieces.
    for (int left = asked > 0 ? asked : kMaxPieces; left > 1; --left) {
        const std::size_t separator = rest.find_first_of(separators);
        if (separator == rest.npos)
            break;
        Put(rest.substr(0, separator));
        rest.remove_prefix(separator + 1);
    }
    Put(rest);
    return lua_gettop(L) - top;
}

// A path without separators is given back as it came, a number included.
int FileName(lua_State* L) {
    lua_settop(L, 1);
    const auto path = BytesOf(L, 1);
    if (path.empty())
        return PutNil();
    const std::size_t separator = path.find_last_of("/\\");
    // a/b\c.txt gives c.txt, and a path that ends in a separator gives an empty text.
    return separator == path.npos ? PutArgument(L, 1) : Put(path.substr(separator + 1));
}

bool Bit(std::string_view bytes, int n) {
    // Bits count from the lowest of the first byte, so n = 9 is bit 1 of the second byte. A bit
    // outside the text reads as false.
    return n >= 0 && n / 8 < std::ssize(bytes) && (bytes[n / 8] >> n % 8 & 1);
}

int Pack(lua_State* L) {
    const auto format = ToText(L, 1);
    if (!format)
        return 0;
    StackValues values(L, StackValues::Source::Arguments);
    try {
        return Put(PackRecord(*format, values));
    } catch (const PackError& error) {
        Raise(error.what());
    }
}

int Unpack(lua_State* L) {
    const auto format = ToText(L, 1);
    const auto data = ToText(L, 2);
    if (!format || !data)
        return 0;
    try {
        const std::vector<UnpackedValue> values = UnpackRecord(*format, *data);
        for (const UnpackedValue& value : values) {
            if (!lua_checkstack(L, 1))
                Raise("too many results to unpack");
            std::visit([](auto held) { Put(held); }, value);
        }
        return static_cast<int>(values.size());
    } catch (const PackError& error) {
        Raise(error.what());
    }
}

int Merge(lua_State* L) {
    const int count = lua_gettop(L);
    if (count == 0)
        return 0;
    const auto pattern = lua_type(L, 1) == LUA_TSTRING ? Get<std::string_view>(1) : "";
    if (pattern.find('{') == pattern.npos && pattern.find('}') == pattern.npos)
        return PutArgument(L, 1);
    // The table serves as the list of values only when it is the sole argument after the pattern.
    // Next to others it is a value itself.
    StackValues values(L, count == 2 && IsTable(2) ? StackValues::Source::Table : StackValues::Source::Arguments);
    StringMergeHelper mergeTool;
    return Put(mergeTool.Merge(pattern, values));
}

int BufferLength(lua_State* L) {
    if (!IsTable(1))
        Raise("bad table");
    return static_cast<int>(lua_objlen(L, 1));
}

// Its upvalue is the `tostring` of the time of registration.
int BufferAppend(lua_State* L) {
    int length = BufferLength(L);
    for (int index = 2, top = lua_gettop(L); index <= top; ++index) {
        lua_pushvalue(L, index);
        if (!lua_isstring(L, -1)) {
            // SafeCall keeps its function index in upvalue 1. lua_call wants the function below
            // its argument, hence the insert.
            lua_pushvalue(L, lua_upvalueindex(2));
            lua_insert(L, -2);
            lua_call(L, 1, 1);
        }
        length = WrappingAdd(length, 1);
        lua_rawseti(L, 1, length);
    }
    return 0;
}

int BufferConcat(lua_State* L) {
    const int length = BufferLength(L);
    luaL_Buffer buffer;
    luaL_buffinit(L, &buffer);
    for (int done = 0; done < length; ++done) {
        lua_rawgeti(L, 1, done + 1);
        // Numbers pass this test too, and other elements are skipped. The buffer may keep pieces
        // on the stack, so each round must take off what it pushed.
        if (lua_isstring(L, -1))
            luaL_addvalue(&buffer);
        else
            lua_pop(L, 1);
    }
    luaL_pushresult(&buffer);
    return 1;
}

// Any value but nil, as text.
std::string ReadText(lua_State* L, int index) {
    switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
        RaiseArgError(index, "string expected, got nil");
    case LUA_TSTRING:
        return Get<std::string>(index);
    case LUA_TNUMBER:
        return FormatValue(Get<double>(index), "G15");
    case LUA_TBOOLEAN:
        return FormatValue(Get<bool>(index));
    default:
        if (const HostObject object = Weak::GetObject(index))
            return object.ToString();
        const StackGuard guard(L);
        lua_getglobal(L, "tostring");
        lua_pushvalue(L, index);
        lua_call(L, 1, 1);
        // The string is copied out before the guard drops the result.
        return Get<std::string>(-1);
    }
}

int Replace(lua_State* L) {
    const std::string text = ReadText(L, 1);
    const std::string from = ReadText(L, 2);
    const std::string to = ReadText(L, 3);
    if (from.empty())
        throw std::invalid_argument("the text to replace is empty");
    return Put(ReplaceAll(text, from, to));
}

int CSFormat(lua_State* L) {
    const std::string format = ReadText(L, 1);
    std::vector<std::string> texts;
    for (int index = 2; index <= lua_gettop(L); ++index)
        texts.push_back(ReadText(L, index));
    // Without further arguments the format is not parsed, so its braces stay as they are.
    return Put(texts.empty() ? format : FormatList(format, std::vector<FormatArg>(texts.begin(), texts.end())));
}

std::string_view Subject(lua_State* L) {
    const auto text = ToText(L, 1);
    if (!text)
        throw std::invalid_argument("argument 1 is not a text");
    return *text;
}

int Substring(lua_State* L) {
    // Units count from 0: hello with start 1 and length 3 gives ell. Without argument 3 the part
    // runs to the end.
    return Put(SubstringOfUnits(Subject(L), Get<int>(2), IsArg(3) ? std::optional(Get<int>(3)) : std::nullopt));
}

int ByteArrayToTable(lua_State* L) {
    const ByteArray* array = Get<ByteArray>(1);
    if (!array)
        return 0;
    lua_createtable(L, static_cast<int>(array->bytes.size()), 0);
    int key = 0;
    for (const char byte : array->bytes) {
        // Where char is signed, a byte above 127 would otherwise come out negative.
        Put(static_cast<std::uint8_t>(byte));
        lua_rawseti(L, -2, ++key);
    }
    return 1;
}

} // namespace

void LuaToCString::Register() {
    const auto scope = RgsM("string");
    FunctionX("splitn", SplitN);
    FunctionX("filename", FileName);
    FunctionX("head_of", [](std::string_view text, std::string_view prefix) { return text.starts_with(prefix); });
    FunctionX("tail_of", [](std::string_view text, std::string_view suffix) { return text.ends_with(suffix); });
    FunctionX("bit", Bit);
    FunctionX("pack", Pack);
    FunctionX("unpack", Unpack);
    FunctionX("merge", Merge);
    FunctionX("buffer_concat", BufferConcat);
    FunctionX("replace", Replace);
    FunctionX("CSFormat", CSFormat);
    FunctionX("Substring", Substring);
    FunctionX("Trim", [](lua_State* L) {
        // Without a text in argument 2 only blanks are trimmed, not the wider white space that
        // TrimUnits knows.
        return Put(TrimUnits(Subject(L), lua_type(L, 2) == LUA_TSTRING ? Get<std::string_view>(2) : " "));
    });
    FunctionX("Length", [](lua_State* L) { return Put(static_cast<int>(Utf16Length(Subject(L)))); });
    FunctionX("ToByteArray", [](lua_State* L) { return Put(std::make_shared<ByteArray>(std::string(Subject(L)))); });
    FunctionX("ByteArrayToString", [](lua_State*) { return Put(Require<ByteArray>(1).bytes); });
    FunctionX("ByteArrayToTable", ByteArrayToTable);

    lua_getglobal(State(), "tostring");
    // Takes the tostring just pushed as upvalue 2, which FunctionX has no way to pass. The module
    // table must still be open below, since lua_setfield writes to it.
    SafeCall::Push("buffer_append", BufferAppend, 1);
    lua_setfield(State(), -2, "buffer_append");
}

} // namespace peldram
