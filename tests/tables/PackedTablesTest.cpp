/*
 * Tests the packed tables as Lua scripts see them. The fixture defines the Lua functions load and
 * walk, a test builds a table from a short text with load, and the checks evaluate Lua expressions
 * on the globals that it leaves. A second load replaces these globals, so a test that needs an
 * older line or view stores it under another name first. The later tests go through MB.Load, which
 * reads descriptions and texts from files.
 */
#include "support/ScriptTest.h"
#include "tables/packed/LuaBlocks.h"
#include "tables/packed/LuaToMB.h"

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class PackedTables : public ScriptTest {
protected:
    // load('id:int r:int:1', rows) makes a table from name:type[:index] fields and rows with | for a tab, and leaves it
    // in fields, lines and count. walk(v) lists what __pairs yields.
    PackedTables() {
        // A field without an index gets 0, because tonumber gives nil for an empty match. Setting
        // __index on fields is what lets a line look up its cells by name, and it is skipped when
        // the load has failed. walk calls __pairs itself, so it doesn't depend on whether the Lua
        // version's pairs honours it, and its limit of 100 turns an endless walk into a failure.
        Run(R"(
            MB = Morvid.MB
            function load(columns, rows)
                local described = {}
                for name, type, index in columns:gmatch('(%w+):([%w%[%]]+):?(%d*)') do
                    described[#described + 1] = string.format('{"name":"%s","type":"%s","index":%d,"ignore":%s}',
                        name, type, tonumber(index) or 0, tostring(type == 'ignored'))
                end
                local json = '{"fields":[' .. table.concat(described, ',') .. ']}'
                fields, lines, count = MB.LoadData(json, 'title\n' .. rows:gsub('|', '\t'))
                if fields then fields.__index = MB.Index end
            end
            function walk(value, show)
                local seen = {}
                for k, v in getmetatable(value).__pairs(value) do
                    seen[#seen + 1] = k .. '=' .. tostring(show and v[show] or v)
                    assert(#seen < 100)
                end
                return table.concat(seen, ' ')
            end
        )");
    }
};

TEST_F(PackedTables, CellsReadByTheScriptsRules) {
    // The line "||" has nothing but empty cells and gives no row, so four lines make three rows.
    // The quoted cell in the row of id 8 contains a tab, which must not end it.
    Run(R"(load('id:int n:int f:float s:string x:ignored ia:int[] fa:float[] sa:string[]',
                '3|ABCD|0x10|a\\nb|x|1##300#|0.1# 2 |a#b\\nc|extra\n' .. '||\n' .. '8|-40000x|abc|"q""|"||#\n' .. '20'))");
    // A number is read as far as it goes: "-40000x" is -40000 and "ABCD" is 0. A trailing "#" adds
    // no element here, so "1##300#" has three and "#" has one. Column numbers work as keys as well
    // as names. GetCell counts rows from 0 and cuts 1.9 to 1; past the end a number column gives 0
    // and a string column nil.
    ExpectValues({
        {"count, #lines, lines[1].n, lines[2].n, lines[1].f, lines[2].f", "3, 3, 0, -40000, 16, 0"},
        {R"(lines[1].s == 'a\nb', lines[2].s == 'q"\t', lines[3].s)", "true, true, ''"},
        {"tostring(lines[1].ia), tostring(lines[2].ia), tostring(lines[1].fa)",
         "'MBArray#3#1,0,300', 'MBArray#1#0', 'MBArray#2#0.1,2'"},
        {R"(lines[1].sa[1], lines[1].sa[2] == 'b\nc', #lines[3].ia, #lines[3].sa)", "'a', true, 0, 0"},
        {"lines[1].x, fields[5], lines[1].unknown, lines[2][2]", "nil, 0, nil, -40000"},
        {"MB.GetCell(1.9, fields.id), MB.GetCell(3, fields.id), MB.GetCell(2, fields.s), MB.GetCell(3, fields.s)",
         "8, 0, '', nil"},
    });

    // Two title lines are skipped, and the text ends at the zero byte, so "d" and "e" are not
    // read.
    Run(R"(text = 'one\ntwo\n"a""b"\nc\0d\ne'
           fields, lines, count = MB.LoadData('{"ignoreTitle":2,"fields":[{"name":"s","type":"string"}]}', text))");
    // The piece of text is compared because the parser must leave the script's own string as it
    // was, quotes included.
    ExpectValues({{"fields.s, text:sub(9, 14)", R"({'a"b', 'c'}, '"a""b"')"}});
}

// The type is the smallest that holds the value: 127 fits Int1, 128 needs Int2 and 32768 needs
// Int4. The width code is 0 when a quarter of the rows or more are filled, as with 25 of 100.
// Below that it depends on the last filled row: 1 up to 255, 2 up to 65535 and 3 beyond.
TEST_F(PackedTables, ColumnsTakeTheLeastRoomAndReadBack) {
    const struct {
        int rows, stored, last, value;
        int widthCode;
        DataType type;
    } cases[] = {
        {100, 24, 99, -128, 1, DataType::Int1},  {100, 25, 99, 127, 0, DataType::Int1},
        {300, 3, 255, 128, 1, DataType::Int2},   {300, 3, 256, -32768, 2, DataType::Int2},
        {4, 4, 3, -129, 0, DataType::Int2},      {65537, 2, 65535, 32768, 2, DataType::Int4},
        {65537, 2, 65536, 1, 3, DataType::Int1}, {5, 0, 0, 1, 1, DataType::Int1},
    };
    for (const auto& c : cases) {
        // The filled rows are the last ones up to c.last: 24 stored and last 99 give 76 to 99.
        // With 0 stored, first is 1 and last is 0, so no row is filled.
        Run(Format("rows, first, last, value = {0}, {1}, {2}, {3}", c.rows, c.last - c.stored + 1, c.last, c.value));
        // The key is 1 in every row, which keeps the rows without other values from being dropped
        // as empty.
        Run(R"(
            local text = {}
            for row = 0, rows - 1 do
                text[row + 1] = row >= first and row <= last and '1|' .. (value .. '|'):rep(4) or '1'
            end
            load('key:int n:int f:float s:string a:int[]', table.concat(text, '\n'))
            column = fields.n
            for row = 0, rows - 1 do
                local line = lines[row + 1]
                if row >= first and row <= last then
                    assert(line.n == value and line.f == value and line.s == tostring(value) and line.a[0] == value)
                else
                    assert(line.n == 0 and line.f == 0 and line.s == '' and #line.a == 0)
                end
            end
        )");
        lua_State* L = LuaRgsHelper::State();
        const StackGuard guard(L);
        lua_getglobal(L, "column");
        EXPECT_EQ(ToBlock<MBColumn>(L, -1)->index, c.widthCode) << c.last;
        EXPECT_EQ(ToBlock<MBColumn>(L, -1)->value, c.type) << c.value;
    }
}

TEST_F(PackedTables, IdsFindRowsAndWalkingThemAlwaysEnds) {
    Run("load('id:int s:string', '3|a\\n8|b\\n20|c')");
    ExpectValues({
        {"fields.id[8] == lines[2], fields.id[5], fields.id[0], fields.id.name", "true, nil, nil, nil"},
        {"#fields.id, tostring(fields.id), walk(fields.id, 's')", "3, 'IdColumn', '3=a 8=b 20=c'"},
    });
    // The walk lists ids above 0 and gives repeated ones once. The rows "1 2 0" are out of order,
    // and the walk must still stop after 2.
    for (const auto& [ids, walked] : {std::pair("0 1 2", "'1=1 2=2'"),
                                      {"1 2 2 2 2 3", "'1=1 2=2 3=3'"},
                                      {"-5 -4 7 70000", "'7=7 70000=70000'"},
                                      {"-5 -4 7", "'7=7'"},
                                      {"-1 3 5 7 9", "'3=3 5=5 7=7 9=9'"},
                                      {"1 2 0", "'1=1 2=2'"},
                                      {"", "''"}}) {
        Run(Format("load('id:int', (('{0}'):gsub(' ', '\\n')))", ids));
        EXPECT_EQ(Eval("walk(fields.id, 'id')"), walked) << ids;
    }
}

TEST_F(PackedTables, ArraysCountFromZero) {
    Run("load('a:int[] r:int:1 b:int[] r:string:2', '1#2#3#4#5#6#7#8#9#10#11|7|5#6|x\\n5#6') line = lines[1]");
    // A key that is not a number reads as element 0, so line.a.name is 1. Text shows ten elements
    // and then dots.
    ExpectValues({
        {"line.a[0], line.a[10], line.a.name, #line.a", "1, 11, 1, 11"},
        {"tostring(line.a)", "'MBArray#11#1,2,3,4,5,6,7,8,9,10, ...'"},
        {"walk(line.b), line.b == lines[2].a", "'0=5 1=6', true"},
        {"line.r[0], line.r[1], #line.r, lines[2].r[0]", "7, 'x', 2, 0"},
        {"walk(line.r), tostring(line.r)", "'0=7 1=x', 'MBArrayMulti:2:7,x'"},
    });
    ExpectErrors({{"return line.b[2]", "bad QuickArray index 2"}, {"return line.r[-1]", "bad QuickArray index -1"}});

    // The function is called straight from C++, so its argument is pushed and popped by hand. The
    // change to counting from 1 also holds for lines and arrays that exist already.
    LuaRgsHelper::Put(false);
    LuaToMB::MBArray_SetZeroIndex(LuaRgsHelper::State());
    lua_pop(LuaRgsHelper::State(), 1);
    ExpectValues({{"line.b[2], walk(line.b), walk(line.r)", "6, '1=5 2=6', '1=7 2=x'"}});
}

TEST_F(PackedTables, ScriptsAddMethodsAndComputedFields) {
    // A name maps to a number, and the number to a function. Under 11000 the line gives the
    // function itself, to be called as a method; under 11001 it gives the function's first result,
    // here 4 * 2. The function under 10000 is not used.
    Run(R"(
        load('n:int', '4')
        fields.plus, fields[11000] = 11000, function(line, more) return line.n + more end
        fields.twice, fields[11001] = 11001, function(line) return line.n * 2, 'dropped' end
        fields.plain, fields[10000] = 10000, print
    )");
    ExpectValues(
        {{"lines[1]:plus(1), lines[1].plain, (MB.GetCell(0, 11001)), MB.Index(lines[1], 'twice')", "5, nil, nil, 8"}});
}

TEST_F(PackedTables, CopyLineRetargetsOnlyLines) {
    Run("load('s:string', 'a') line = lines[1] load('n:int', '1\\n2')");
    // A source or target that is not a line is ignored without an error, and the file stays a
    // file.
    Run("MB.CopyLine(line, 5) MB.CopyLine(line, io.stdout) MB.CopyLine(io.stdout, line)");
    ExpectValues({{"line.s, io.type(io.stdout)", "'a', 'file'"}});
    // The line now belongs to the other table too, so it has a cell n and no longer a cell s.
    Run("MB.CopyLine(line, lines[2])");
    ExpectValues({{"line.s, line.n", "nil, 2"}});
}

TEST_F(PackedTables, NoOtherUserdataPassesForABlock) {
    Run("load('id:int a:int[] r:int:1', '1|1#2#3|5') line = lines[1] view = line.r");
    lua_State* L = LuaRgsHelper::State();
    // The header announces two Int4 cells, but there are just 4 bytes behind it. The size has to
    // agree with the header before cell 1 may be read.
    new (lua_newuserdata(L, sizeof(MBColumn) + 4)) MBColumn{.value = DataType::Int4, .count = 2};
    lua_setglobal(L, "overlong");
    // The last two entries change fields, so they come after those that use the first table. The
    // view must give an error once its column has been collected.
    ExpectErrors({
        {"MB.Index({}, 'id')", "bad MBLuaLine self pointer"},
        {"MB.Index(io.stdout, 'id')", "bad MBLuaLine self pointer"},
        {"MB.Index(view, 'id')", "bad MBLuaLine size"},
        {"MB.GetCell(0, line)", "bad MBColumn size"},
        {"MB.GetCell(1, overlong)", "bad MBColumn size"},
        {"MB.GetCell(0, line.a)", "bad MBColumn pointer"},
        {"MB.IdColumn.__len('text')", "bad MBColumn pointer"},
        {"MB.Array.__len('text')", "bad MBArray self pointer"},
        {"MB.Array.__len(newproxy())", "bad MBArray metatable"},
        {"MB.Array.__len(fields.id)", "bad MBArray metatable pointer"},
        {"MB.ArrayMulti.__len(line.a)", "bad MBArrayMulti metatable pointer"},
        {"local u = newproxy() debug.setmetatable(u, MB.Array) return u[0]", "bad MBArray self pointer"},
        {"fields[4] = nil collectgarbage() return view[0]", "bad MBColumn pointer"},
        {"load('id:int', '0\\n0') return fields.id[1]", "bad MBColumn format"},
    });
}

TEST_F(PackedTables, ABadDescriptionIsLoggedAndGivesNothing) {
    // Type names are matched with their case. An index of 2 needs a field with index 1 before it.
    // An ignored field needs no name but still counts, so the nameless one is field 2.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name":"a","type":"Int"})", "bad field type : a.type=Int"},
        {R"({"name":"r","type":"int","index":2})", "bad field index : r.index=2"},
        {R"({"ignore":true},{"type":"int"})", "bad field name : field 2 has none"},
    };
    for (const auto& [fields, error] : cases) {
        const std::string json = Format(R"({{"fields":[{0}]}})", fields);
        // Counting the results tells no result at all from a nil.
        EXPECT_EQ(Eval(Format("select('#', MB.LoadData('{0}', 't\\n1'))", json)), "0");
        EXPECT_THAT(log.TakeErrors(), ElementsAre(error, "failed build table : json=" + json));
    }
    ExpectValues({{"(MB.LoadData('{}', '')), (MB.LoadData('[', ''))", "nil, nil"}});
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("LuaToMB.RawTable failed LoadConfig : {}\n"),
                                              StartsWith("LuaToMB.RawTable failed LoadConfig : [\n")));
}

TEST_F(PackedTables, LoadSharesArraysUntilClear) {
    AddFile("mb/json/t.json", R"({"fields":[{"name":"a","type":"string[]"}],"files":["one","two"]})");
    AddFile("mb/json/broken.json", R"({"fields":[],"files":["one","none"]})");
    AddFile("mb/one.txt", "title\nx#y");
    AddFile("mb/two.txt", "title\nz");
    Run("first = MB.Load('mb/json/t') second = MB.Load('mb/json/t') MB.Clear() third = MB.Load('mb/json/t')");
    // The rows of both files are joined, each file without its title. One missing file makes the
    // whole load fail.
    ExpectValues({
        {"first.a, first.a[1] == second.a[1], first.a[1] == third.a[1]", "{{'x', 'y'}, {'z'}}, true, false"},
        {"(MB.Load('mb/json/none')), (MB.Load('mb/json/broken'))", "nil, nil"},
    });
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("LuaToMB.RawTable failed LoadJson : mb/json/none\n"),
                                              "LuaToMB failed load table text : mb/none"));

    const Excel::LoadedFile cached{"cached", "title\nread#ahead"};
    LuaToMB::AddCache("mb/json/t", *RawConfig::Parse(R"({"fields":[{"name":"a","type":"string"}]})"), {&cached, 1});
    // What AddCache stores serves a single Load. The first call gives the cached row, and the
    // second reads the files again and has 2 rows.
    ExpectValues({{"MB.Load('mb/json/t').a, #MB.Load('mb/json/t').a", "{'read#ahead'}, 2"}});
}

TEST_F(PackedTables, AFinalizerMayClearWhileLoadRuns) {
    AddFile("mb/json/t.json", R"({"fields":[{"name":"a","type":"int[]"},{"name":"b","type":"int[]"}],"files":["t"]})");
    std::string text = "title";
    // The many different arrays make enough garbage for a collection to start inside Load.
    for (int row = 1; row <= 20'000; ++row)
        text += Format("\n{0}#0\t{0}#0", row);
    AddFile("mb/t.txt", text);
    // The proxy is garbage as soon as it has its finalizer, which then waits for the next
    // collection. The flag is copied right after Load, so a finalizer that runs later can't make
    // the test pass.
    Run(R"(collectgarbage()
           getmetatable(newproxy(true)).__gc = function() cleared = true MB.Clear() end
           fields = MB.Load('mb/json/t')
           ranInside = cleared)");
    ExpectValues({{"ranInside, fields.a[20000][0], fields.a[20000] == fields.b[20000]", "true, 20000, true"}});
}

} // namespace
} // namespace peldram
