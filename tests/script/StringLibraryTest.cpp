#include "core/memory/NativeMemory.h"
#include "script/strings/LuaRgsXCode.h"
#include "support/ScriptTest.h"

namespace peldram {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

using StringLibrary = ScriptTest;

TEST_F(StringLibrary, SplitsAndTestsBytes) {
    ExpectValues({
        {"string.splitn('a,b,,c', ',', 0)", "'a', 'b', '', 'c'"},
        {"string.splitn('a,b,,c', ',', 2)", "'a', 'b,,c'"},
        {"string.splitn('a,b', ',', 1)", "'a,b'"},
        {"string.splitn('a,b', '', 11)", "'a,b'"},
        {"string.splitn('a;b,', ';,')", "'a', 'b', ''"},
        {"select(10, string.splitn('1,2,3,4,5,6,7,8,9,10,11', ',', -1))", "'10,11'"},
        {"select('#', string.splitn('', ','))", "0"},
        {"type(string.splitn(5, '')), type(string.splitn(5, ',', 1)), string.splitn(15, '1')",
         "'number', 'number', '', '5'"},
        {R"(string.filename('dir/sub\\file.txt'), string.filename('dir/'), string.filename('a'), string.filename(''))",
         "'file.txt', '', 'a', nil"},
        {"type(string.filename(5)), string.filename(5 / 2)", "'number', 2.5"},
        {"string.head_of(nil, ''), string.head_of('ab', 'abc'), string.head_of(123, 12)", "true, false, true"},
        {"string.tail_of('ab', ''), string.tail_of('ab', 'b'), string.tail_of('ab', 'a')", "true, true, false"},
        {R"(string.bit('\1\128', 0), string.bit('\1\128', 1), string.bit('\1\128', 15))", "true, false, true"},
        {R"(string.bit('\255', 8), string.bit('\255', -1), string.bit('', 0))", "false, false, false"},
    });
    ExpectErrors({{"string.splitn('a', ',', 11)", "bad splitn count, must less than 10"}});
}

TEST_F(StringLibrary, BuffersKeepTheTostringTheyStartedWith) {
    Run(R"(
        buffer = {'a'}
        local original = tostring
        tostring = nil
        string.buffer_append(buffer, 'b', 1.5, setmetatable({}, {__tostring = function() return 'T' end}), nil)
        tostring = original
    )");
    ExpectValues({
        {"buffer", "{'a', 'b', 1.5, 'T', 'nil'}"},
        {"string.buffer_concat(buffer), string.buffer_concat({}), string.buffer_concat({1, {}, 2})",
         "'ab1.5Tnil', '', '12'"},
        {"string.buffer_concat({('x'):rep(9000), 'y'}) == ('x'):rep(9000) .. 'y'", "true"},
    });
    ExpectErrors({{"string.buffer_append('a', 'b')", "bad table"}, {"string.buffer_concat()", "bad table"}});
}

TEST_F(StringLibrary, HostTextsCountUtf16Units) {
    SetGlobal("object", GameObject::Create("Board"));
    ExpectValues({
        {"string.Length('三个字'), string.Length('a😀')", "3, 3"},
        {"string.Substring('a三个字', 2), string.Substring('😀三个', 2, 1), string.Substring('ab', 2)",
         "'个字', '三', ''"},
        {"string.Substring('abc', 1, nil)", "''"},
        {R"(string.Trim('  x  '), string.Trim('\tx ') == '\tx', string.Trim('丁一a丁', '丁'))", "'x', true, '一a'"},
        {R"(string.Trim('\t　x \n', ''), string.Trim('   '))", "'x', ''"},
        {"string.Trim('  00x00  ', 0), string.Trim(' xx ', {}), string.Trim(' xx ', nil)", "'00x00', 'xx', 'xx'"},
        {"string.replace('aaa.Aa', 'aa', true), string.replace(1.5, '.', ',')", "'Truea.Aa', '1,5'"},
        {"string.CSFormat('{1,3}|{0,-3:D5}|{{{2}}}', 7, '字', false)", "'  字|7  |{False}'"},
        {"string.CSFormat('{0}', object):match('^Board %b()$') ~= nil", "true"},
        {"string.CSFormat('{0} {')", "'{0} {'"},
        {"string.CSFormat('{0}', setmetatable({}, {__tostring = function() return 'T' end}))", "'T'"},
        {"string.ByteArrayToTable(string.ToByteArray('aé'))", "{97, 195, 169}"},
        {"string.ByteArrayToString(string.ToByteArray('三')), select('#', string.ByteArrayToTable(nil))", "'三', 0"},
    });
    for (const char* call : {"Substring('ab', 3)", "Substring('ab', -1)", "Substring('ab', 1, 2^31)", "Length()",
                             "Substring('ab', 1, -1)", "replace('a', '', 'b')", "CSFormat('{1}', 'a')",
                             "CSFormat('{0,99999999999}', 'a')", "ByteArrayToString(nil)"})
        ExpectErrors({{std::string("string.") + call, "[SafeCall] : exception \n..."}});
    ExpectErrors({{"string.CSFormat('{0}', nil)", "bad argument #2 to 'CSFormat' (string expected, got nil)"},
                  {"string.ByteArrayToTable(object)",
                   "bad argument #1 to 'ByteArrayToTable' (Converter0: Byte[] expected, got GameObject)"}});
}

TEST_F(StringLibrary, PacksAndUnpacksRecords) {
    ExpectValues({
        {R"(string.pack('Hz', 258, 'ab') == '\2\1ab\0')", "true"},
        {R"(string.pack('c4c1cB', 'ab', 'ab', 'skipped', '7.9') == 'ab\0\0a\7')", "true"},
        {R"(string.pack('hzi') == '\0\0\0\0\0\0\0')", "true"},
        {"string.unpack('bBhHiI', string.pack('bBhHiI', -1, -1, -2, 65537, -3, 2^32 - 1))",
         "-1, 255, -2, 1, -3, 4294967295"},
        {"string.unpack('lL', string.pack('lL', -1, '9007199254740993'))",
         "'18446744073709551615', '9007199254740993'"},
        {R"(string.unpack('zc2fd', 'ab\0cd\0\0\192\63\0\0\0\0\0\0\4\192left over'))", "'ab', 'cd', 1.5, -2.5"},
        {"#string.pack('c64000'), string.pack(''), select('#', string.pack({})), select('#', string.unpack('B'))",
         "64000, '', 0, 0"},
        {"select('#', string.unpack(('B'):rep(5000), ('x'):rep(5000)))", "5000"},
    });
    ExpectErrors({
        {"string.pack('d', 1)", "bad format char : d"},
        {"string.unpack('B %', 'abc')", "bad format char :  "},
        {"string.pack('c64000z')", "pack buffer overflow"},
        {"string.pack('c18446744073709551617')", "pack buffer overflow"},
        {"string.unpack('i', 'abc')", "unpack load overflow"},
        {"string.unpack('c5', 'abcd')", "unpack push_string overflow"},
        {"string.unpack('c4294967297', 'abcd')", "unpack push_string overflow"},
        {"string.unpack('z', 'abc')", "bad null ending string"},
        {"string.unpack(('c'):rep(100000), '')", "too many results to unpack"},
    });
}

TEST_F(StringLibrary, MergesNumberedPlaceholders) {
    ExpectValues({
        {"string.merge('plain', 1), string.merge(12), select('#', string.merge())", "'plain', 12, 0"},
        {"string.merge('{1}{{{0}}}{2}{3}', 'a', 1.5, true)", "'1.5{a}'"},
        {"string.merge('{0}{1}{2:D}', {'a', 'b'}), string.merge('{0}{2:D}', 'a', 'b')", "'ab0', 'a'"},
        {"string.merge('{0:D4} {1:d2} {2:D}', -5.9, '123', -2^31)", "'-0005 123 -2147483648'"},
        {"string.merge('{0:X4} {1:x} {2:X8} {3:x}', 255, 48879, 0, -1)", "'00FF beef 00000000 ffffffff'"},
        {"string.merge('{0} {0:D}', 1 - 2^-50)", "'1 0'"},
        {"string.merge('<{4294967296}>', 'a'), string.merge('<{4294967296}>', {'a'})", "'<>', '<>'"},
        {"string.merge('<{0}{1:D5000}>', ('x'):rep(3999), 7) == '<' .. ('x'):rep(3999) .. ('0'):rep(4999) .. '7>'",
         "true"},
        {"#string.merge('{0:D64000}', 7)", "64000"},
    });
    for (const auto& [pattern, error] : {std::pair("ab}", "3 : bad escape }"),
                                         {"a{", "2 : not match }"},
                                         {"{0:", "1 : not match }"},
                                         {"{0:D1", "1 : not match }"},
                                         {"{}", "1 : bad arg index"},
                                         {"{:D}", "1 : bad arg index"},
                                         {"{0}{a}", "4 : bad digit char"},
                                         {"{0:Q}", "1 : bad arg format"},
                                         {"{0:D1a}", "1 : bad digit char of size"},
                                         {"{0:D9000}{0:D4294967297}", "10 : bad arg format"}})
        ExpectErrors({{Format("string.merge('{0}', 1)", pattern), Format("...string.merge error {0}", error)}});
    EXPECT_EQ(NativeMemory::InfoOf(NativeMemoryType::StringMerge).count, 0);
}

TEST_F(StringLibrary, AFinalizerMayMergeWhileMergeRuns) {
    Run(R"(local numbers, pattern = {}, {}
           for i = 1, 50000 do numbers[i], pattern[i] = i + 0.5, string.format('{%d}', i - 1) end
           pattern = table.concat(pattern)
           collectgarbage('setpause', 100)
           collectgarbage()
           getmetatable(newproxy(true)).__gc = function() inner = string.merge('<{0}>', 'inner') end
           outer = string.merge(pattern, numbers)
           ranInside, expected = inner, table.concat(numbers))");
    ExpectValues({{"ranInside, outer == expected", "'<inner>', true"}});
}

TEST_F(StringLibrary, LoadsConstantsWholeOrNotAtAll) {
    AddFile("codes/good.txt", "#define A 1\nenum { B = A + 1 };");
    AddFile("codes/bad.txt", "#define C 1\n#define C 2");
    Run("codes = {A = 'old'}");
    ExpectErrors({{"Morvid.LoadXCode(codes, 'codes/bad')", "...dup name."}});
    EXPECT_THAT(log.TakeErrors(), ElementsAre("dup name."));
    ExpectValues({
        {"Morvid.LoadXCode(codes, 'codes/none'), Morvid.LoadXCode(1, 'codes/good'), Morvid.LoadXCode(codes)",
         "false, false, false"},
        {"Morvid.LoadXCode(codes, 'codes/good'), codes", "true, {A=1, B=2}"},
    });
}

std::string ConstantsOf(std::string_view text) {
    try {
        std::string described;
        for (const auto& [name, value] : LuaRgsXCode::Parse(text))
            described += Format("{0}={1};", name, value);
        return described;
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST(ConstantDefinitions, ReadsDefinesAndEnums) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"#define A 1\n#define B A + 2\nenum Named { C, D = 10, E };", "A=1;B=3;C=0;D=10;E=11;"},
        {"#define A (1 + 2) - 5 // #define B 1\r/* * / */#define C -A", "A=-2;C=2;"},
        {"enum { A = 0x1f, B = 0x1F,C = 0xFFFFFFFF, D = 0x, E = 4294967297 };", "A=31;B=31;C=-1;D=0;E=1;"},
        {"enum { A = 10U 5L +1f, B,, }; enum { C };", "A=16;B=17;C=0;"},
        {"#define enumValue 0", "enumValue=0;"},
        {"// cut\0#define A 1"sv, "A=1;"},
        {"#define A 10UL", "bad token."},
        {"#define A 2 * 3", "bad token."},
        {"/", "bad token."},
        {"# define A 1", "bad format."},
        {"#defineA 1", "bad format."},
        {"/*/", "unknown comment format."},
        {"/* \0 */"sv, "unknown comment format."},
        {"#define 1", "missing token."},
        {"enum", "missing token."},
        {"enum { A }", "missing token."},
        {"enum { A B };", "bad enum"},
        {"enum { 1 };", "bad enum value name."},
        {"enum { A }; #define A 1", "dup name."},
        {"enum { A, A };", "dup name."},
        {"#define A B", "bad value token."},
        {"enum { A = 1", "bad value token."},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ConstantsOf(text), expected) << text;
}

} // namespace
} // namespace peldram
