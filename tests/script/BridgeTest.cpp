/*
 * Checks how script and host values, objects and functions cross the Lua bridge, by registering
 * small host types and functions and running script snippets against them. The fixture gives each
 * test a house object with one door on it, both as handles and as script globals. Registrations go
 * to the module or class whose scope object is alive, which is why they sit in blocks that close
 * before any script uses them. Results are compared as printed text, while failures are looked for
 * either as script errors, as C++ exceptions or in the log, depending on who made the call.
 */
#include "platform/engine/objects/Fields.h"
#include "script/LuaGlobalEvent.h"
#include "support/ScriptTest.h"

#include <cmath>

namespace peldram {
namespace {

using namespace LuaRgsHelper;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// The values start at 1 so that 0 is no side, and Left and Right combine to 3, which has no name
// either.
enum class Side { Left = 1, Right = 2 };

// The described name, Test.Door, differs from the name Door that scripts register it under, so the
// tests can show that a type is found by both.
struct Door : Component {
    static const Type& StaticType() {
        // Built on the first call only, so every caller gets the same object and types can be
        // compared by identity.
        static const Type type = Describe<Door, Component>("Test.Door").Build();
        return type;
    }
    const Type& GetType() const override { return StaticType(); }

    float width = 1;
    EventDelegateList onKnock;
};

// Adds nothing to Door and is not registered by the fixture, so whatever a script finds on a gate
// comes from the registration of its base until a test registers Gate.
struct Gate : Door {
    static const Type& StaticType() {
        static const Type type = Describe<Gate, Door>("Test.Gate").Build();
        return type;
    }
    const Type& GetType() const override { return StaticType(); }
};

} // namespace

// The unnamed namespace closes before this and reopens after it, because a specialization must be
// declared in a namespace that encloses its template.
template <>
struct EnumNames<Side> {
    static constexpr std::pair<std::string_view, Side> kNames[] = {{"Left", Side::Left}, {"Right", Side::Right}};
};

namespace {

// A script function that reads its argument as a T, and returns it and whether it is one.
template <class T>
void AddEcho(const char* name) {
    // The function takes the lua_State* and so reads slot 1 itself. The two results can disagree:
    // as an int, 'x' reads as 0 with false, while '42' reads as 42 with true.
    FunctionX(name, [](lua_State*) {
        const bool isType = IsType<T>(1);
        return Put(Get<T>(1), isType);
    });
}

class Bridge : public ScriptTest {
protected:
    Bridge() {
        {
            const auto scope = RgsClass<Door, Component>("Door");
            ClassType<Door>();
            // The tuple reaches the script as two results. A plus that is missing or does not read
            // as a number counts as 0: at width 2, Scale(3, '1') gives 2 * 3 + 1 = 7 and Scale(3,
            // 'x') gives 6.
            FunctionX("Scale", [](Door& self, float by, std::optional<float> plus) {
                return std::tuple(self.width, self.width * by + plus.value_or(0));
            });
            // The count of 2 includes the door itself, so door:Lock() passes one and door:Lock(1,
            // 2) three, and both get the usage text. The last text is for a call with the right
            // count whose first argument is no door.
            FunctionX("Lock", {2, "Usage: Lock(%s)", "not a door"}, [](Door&, const std::string& key) { return key; });
            PropertyX(
                "width", [](Door& self) { return self.width; }, [](Door& self, float width) { self.width = width; });
            // With neither getter nor setter the member still exists, so using it reports that it
            // cannot be read or assigned, not that it is missing.
            PropertyX("sealed", nullptr, nullptr);
        }
        SetGlobal("house", house);
        SetGlobal("door", door);
    }

    // Compiles the body as a variadic function, which sees its arguments as "...". Each call
    // overwrites the global fn, so use the returned handle, not the global.
    LuaFunction Function(const std::string& body) {
        Run("fn = function(...) " + body + " end");
        return GetGlobal<LuaFunction>("fn");
    }

    static int HeldObjects() { return LuaState::From(State()).Translator().Count(); }

    Handle<GameObject> house = GameObject::Create("House");
    // Must stay below house, since members are initialized in the order of their declaration and
    // this one uses house.
    Handle<Door> door = house->AddComponent<Door>();
};

TEST_F(Bridge, ModulesExtendTablesAndRefuseOtherValues) {
    Run("A = {kept = 1}; N = 5");
    // A.B extends the table that the script made, so A.kept survives. The empty part in A..c is a
    // key like any other and gives A[''].c.
    for (const char* name : {"A.B", "A..c"}) {
        const auto scope = RgsM(name);
        FunctionX("F", [] { return 7; });
    }
    ExpectValues({{"A.kept, A.B.F(), A[''].c.F()", "1, 7, 7"}});
    EXPECT_THAT([] { const auto scope = RgsM("N.B"); }, ThrowsMessage<std::exception>("Bad module name N.B"));
}

TEST_F(Bridge, ClassesOfferFunctionsAndProperties) {
    // A hash code with a letter in it, so that the case of its digits shows.
    Handle<Door> lettered;
    // Takes new doors until the low four bits of the generation are 10 or more, which is a hex
    // digit from A to F.
    do
        lettered = house->AddComponent<Door>();
    while (lettered->Id().generation % 16 < 10);
    SetGlobal("lettered", lettered);
    Run("door.width = 2");
    // Door.Scale(house, ...) shows that a game object stands in for its component. It finds the
    // fixture's door of width 2; the lettered one has width 1 and would give 1, 3.
    ExpectValues({
        {"door.width", "2"},
        {"door:Scale(3)", "2, 6"},
        {"door:Scale(3, '1')", "2, 7"},
        {"Door.Scale(house, 3, 'x')", "2, 6"},
        {"door:Lock(12)", "'12'"},
        {"Door.GetClassType() == door:GetClassType()", "true"},
        {"tostring(lettered):match('^House %(Test.Door%): ' .. ('[%dA-F]'):rep(8) .. '$') ~= nil", "true"},
        {"tostring(Door)", "'(bad type)'"},
    });
    ExpectErrors({
        {"door:Lock()", "Usage: Lock(%s)"},
        {"door:Lock(1, 2)", "Usage: Lock(%s)"},
        {"Door.Lock(5, 'key')", "not a door"},
        {"Door.Scale(nil)", "[SafeCall] : exception \nargument 1 is no Door..."},
        {"return door.height", "member 'height' does not exist"},
        {"door.height = 1", "member 'height' does not exist"},
        {"return door.sealed", "member 'sealed' cannot be read"},
        {"door.sealed = 1", "member 'sealed' cannot be assigned"},
        {"door.Scale = 1", "member 'Scale' cannot be assigned"},
        {"Door()", "member 'New' does not exist"},
    });
}

TEST_F(Bridge, DerivedTypesAnswerTheirBasesMembers) {
    const Handle<Gate> gate = GameObject::Create("Yard")->AddComponent<Gate>();
    // Pushed before Gate is registered, so it gets the metatable of Door, the nearest base that
    // has one.
    SetGlobal("classless", gate);
    {
        const auto scope = RgsClass<Gate, Door>("Gate");
        // Calling the class table runs New, so Gate(5, 3) gives 5 - 3 = 2.
        FunctionX("New", [](int a, int b) { return a - b; });
    }
    SetGlobal("gate", gate);
    // The order matters: the first rawget finds no Scale, the call then finds it in the base and
    // stores it in the gate's own metatable, and the second rawget sees it there.
    ExpectValues({
        {"getmetatable(classless) == getmetatable(door)", "true"},
        {"rawget(getmetatable(gate), 'Scale')", "nil"},
        {"gate:Scale(2)", "1, 2"},
        {"rawget(getmetatable(gate), 'Scale')", "function"},
        {"Gate(5, 3)", "2"},
    });
    // Scripts can reach the metatables, and so chain them into a ring.
    Run("setmetatable(getmetatable(getmetatable(gate)), getmetatable(gate))");
    // The search for an unknown member now comes round to where it began, and it must still end
    // with the usual error.
    ExpectErrors({{"return gate.nothing", "member 'nothing' does not exist"}});
}

TEST_F(Bridge, NumbersAndTextsConvert) {
    {
        const auto scope = RgsM("as");
        AddEcho<bool>("bool");
        AddEcho<std::int8_t>("sbyte");
        AddEcho<std::uint8_t>("byte");
        AddEcho<std::int16_t>("short");
        AddEcho<int>("int");
        AddEcho<std::uint32_t>("uint");
        AddEcho<std::int64_t>("long");
        AddEcho<float>("float");
        AddEcho<std::optional<float>>("maybe");
        AddEcho<std::optional<std::string>>("text");
        AddEcho<LuaStringBuffer>("buffer");
        AddEcho<Vector3>("vector");
        AddEcho<Color>("color");
        AddEcho<Side>("side");
        AddEcho<HostValue>("any");
        // Whether the argument was there, and what it reads as.
        FunctionX("arg", [](OptionalArg<float> value) { return std::tuple(value.has_value(), value.value_or(-1)); });
        // The outer optional tells whether an argument was passed, the inner one whether it had a
        // text. So no argument gives 'left out', while nil and false count as passed and give nil.
        FunctionX("argText", [](OptionalArg<std::optional<std::string>> text) {
            return std::tuple(text.has_value(), text.value_or("left out"));
        });
    }
    // Small integers wrap: 200 - 256 = -56 and 300 - 256 = 44. An int instead stops at its limit
    // for 1e20 and turns NaN into 0. A long returns as text, since a Lua number cannot hold all 64
    // bits, and -1 shows as its unsigned value. Text read as a long skips spaces and ends at the
    // first other character that is no digit. 16777217 is 2^24 + 1, which a float rounds to 2^24.
    // ' Left , 2' combines 1 and 2 into 3.
    ExpectValues({
        {"as.bool(0)", "true, false"},
        {"as.bool(false)", "false, true"},
        {"as.sbyte(200)", "-56, true"},
        {"(as.byte(-1)), (as.byte(300))", "255, 44"},
        {"as.short(40000)", "-25536, true"},
        {"(as.int(-2.9)), (as.int(1e20)), (as.int(0/0))", "-2, 2147483647, 0"},
        {"as.int('42')", "42, true"},
        {"as.int('x')", "0, false"},
        {"(as.uint(-1)), (as.uint(1e20))", "4294967295, 4294967295"},
        {"as.long(-1)", "'18446744073709551615', true"},
        {"(as.long(' 12 34x5')), (as.long('-1')), (as.long(2.9))", "'1234', '0', '2'"},
        {"as.long({})", "'0', false"},
        {"as.float(16777217)", "16777216, true"},
        {"(as.maybe(0)), (as.maybe('-0')), (as.maybe(-1.5)), (as.maybe('x')), (as.maybe({})), (as.maybe())",
         "0, -0, -1.5, nil, nil, nil"},
        {"as.text(5)", "'5', true"},
        {"as.text({})", "nil, false"},
        {"{as.arg()}, {as.arg(nil)}, {as.arg('x')}, {as.arg({})}, {as.arg('2.5')}",
         "{false, -1}, {true, 0}, {true, 0}, {true, 0}, {true, 2.5}"},
        {"as.argText()", "false, 'left out'"},
        {"as.argText(nil)", "true, nil"},
        {"as.argText(false)", "true, nil"},
        {"as.argText(5)", "true, '5'"},
        {"#as.buffer('a\\0b'), select(2, as.buffer(5))", "3, false"},
        {"as.vector({x = 1, z = 3})", "{x=1, y=0, z=3}, true"},
        {"as.color({g = 0.5})", "{a=1, b=0, g=0.5, r=0}, true"},
        {"as.side(2.7)", "'Right', true"},
        {"as.side('Left')", "'Left', true"},
        {"as.side(' Left , 2')", "'3', false"},
        {"(as.any(3)), (as.any('x')), (as.any({})), as.any(print) == print, as.any(door).width",
         "3, 'x', nil, true, 1"},
    });
    ExpectErrors({{"as.side('left')", "[SafeCall] : exception \n..."}});
}

TEST_F(Bridge, ObjectsTypesAndFunctionsConvert) {
    {
        const auto scope = RgsM("as");
        AddEcho<Door>("door");
        AddEcho<Gate>("gate");
        AddEcho<GameObject>("object");
        AddEcho<Type>("type");
        AddEcho<LuaFunction>("fn");
        FunctionX("name", [](Transform* transform) { return transform ? transform->Name() : "none"; });
        // The type is dereferenced, so the second argument has to name a known type.
        FunctionX("named", [](lua_State*) { return Put(GetVarObject(1, *Get<Type>(2))); });
        FunctionX("bytes", [](ByteArray* array) { return array ? array->bytes : "none"; });
    }
    SetGlobal("array", std::make_shared<ByteArray>("ab"));
    // A false beside a usable value means that it was converted: the house is no Door, but its
    // door component is found, and a door leads back to its game object.
    ExpectValues({
        {"as.door(house).width, select(2, as.door(house)), select(2, as.door(door))", "1, false, true"},
        {"as.gate(door)", "nil, false"},
        {"as.name((as.object(door))), select(2, as.object(door))", "'House', false"},
        {"as.name(5), as.name(io.stdout), as.name(array)", "'none', 'none', 'none'"},
        {"as.type('Door') == Door.GetClassType(), as.type(Door.GetClassType())", "true, Test.Door, true"},
        {"as.type('Test.Door')", "Test.Door, true"},
        {"as.type(5)", "nil, false"},
        {"as.named(house, 'Door').width, as.name(as.named(door, 'GameObject'))", "1, 'House'"},
        {"as.named(array, 'Door'), as.named(5, 'Door')", "nil, nil"},
        {"as.fn(nil)", "nil, false"},
        {"as.bytes(array), as.bytes(nil)", "'ab', 'none'"},
    });
    // A missing function argument is an error, although an explicit nil is accepted as no
    // function.
    ExpectErrors({
        {"as.type('Nowhere')", "bad type name : Nowhere"},
        {"as.type(house)", "need Type, got GameObject"},
        {"as.type(io.stdout)", "null type"},
        {"as.fn()", "Converter : bad function"},
        {"as.fn(5)", "Converter : bad function"},
        {"as.bytes(house)", "bad argument #1 to 'bytes' (Converter0: Byte[] expected, got GameObject)"},
    });
}

TEST_F(Bridge, HostArraysAreIndexedFromZero) {
    SetGlobal("array", std::make_shared<ValueArray>(HostValues{7, "b", true}));
    SetGlobal("bytes", std::make_shared<ByteArray>("\xFF\x01"));
    // Indices are cut toward zero, so 1.7 reads element 1 and -0.5 reads element 0. Bytes read as
    // unsigned, hence 255 for \xFF.
    ExpectValues({
        {"array[0], array[1.7], array[-0.5], array.Length, array.size, array[{}]", "7, 'b', 7, 3, nil, nil"},
        {"bytes[0], bytes[1], bytes.Length", "255, 1, 2"},
    });
    ExpectErrors({
        {"return array[3]", "array index out of bounds: 3 3"},
        {"return array[-1]", "array index out of bounds: -1 3"},
        {"getmetatable(array).__index(door, 0)", "Trying to index an invalid Array reference"},
    });
}

TEST_F(Bridge, AStaleUserdataNeverReachesAnotherObject) {
    const int before = HeldObjects();
    door->DestroyImmediate();
    EXPECT_EQ(Eval("Morvid.Check(door)"), "false");
    // Checking the destroyed door has also released its entry, so one object fewer is held.
    EXPECT_EQ(HeldObjects(), before - 1);

    // The heir is added after that entry became free and may be given it. Finalizing the old
    // userdata, even twice, must then not release the heir, and foreign or missing arguments must
    // do no harm.
    SetGlobal("heir", house->AddComponent<Door>());
    Run("local gc = getmetatable(door).__gc; gc(door); gc(door); gc(io.stdout); gc(newproxy()); gc(5); gc()");
    ExpectValues({{"Morvid.Check(door), Morvid.Check(heir), Morvid.Check(house)", "false, true, true"}});
    Run("door = nil; collectgarbage()");
    ExpectValues({{"heir.width", "1"}});

    // A destroyed object is pushed as nil, and the count of weak pushes must not rise for it.
    const int pushes = Weak::Current().weakPush;
    SetGlobal("door", door);
    EXPECT_EQ(Eval("door"), "nil");
    EXPECT_EQ(Weak::Current().weakPush, pushes);
}

TEST_F(Bridge, ScriptsKeepAPlainObjectUntilTheyDropIt) {
    auto array = std::make_shared<ByteArray>("a");
    const std::weak_ptr<ByteArray> watcher = array;
    SetGlobal("first", array);
    // The exchange empties the local pointer, so from here on only the scripts keep the array
    // alive. Pushing it twice gave one userdata, which is why first == second holds.
    SetGlobal("second", std::exchange(array, nullptr));
    EXPECT_EQ(Run("collectgarbage(); return first == second, first[0]"), "true, 97");
    Run("first, second = nil; collectgarbage()");
    EXPECT_TRUE(watcher.expired());
}

TEST_F(Bridge, KeptUserdataAndCopiedClasses) {
    LuaRef kept;
    for (const char* name : {"first", "second"}) {
        // Leaves the userdata on the stack for lua_setglobal to pop. The first round fills kept
        // and the second reuses it, so both globals are the same userdata.
        Weak::RefObject_Push(door.Get(), kept);
        lua_setglobal(State(), name);
    }
    EXPECT_EQ(Eval("first == second"), "true");
    // Ends the userdata while the door itself lives on, so Morvid.Check fails here without any
    // destruction.
    Weak::RefObject_Unref(kept);
    EXPECT_EQ(Eval("Morvid.Check(first)"), "false");

    // Transforms now answer Door's members. The getter still wants a Door, which is found on the
    // transform's own game object, so width reads 1.
    Weak::CopyMetatable(Transform::StaticType(), Door::StaticType());
    SetGlobal("transform", house->transform());
    EXPECT_EQ(Eval("transform.width"), "1");
    Weak::CopyMetatable(Transform::StaticType(), Gate::StaticType());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("failed get type : Gate"));
}

TEST_F(Bridge, HostFunctionsServeCoroutines) {
    lua_State* const main = State();
    LuaFunction kept;
    {
        const auto scope = RgsM("host");
        FunctionX("Keep", [&](LuaFunction function, int n) {
            kept = std::move(function);
            return n + 1;
        });
        // The %s must come through as it is, which shows that the message is never used as a
        // format.
        FunctionX("Throw", [] { throw std::runtime_error("100%s"); });
    }
    ExpectValues({
        {"coroutine.wrap(function() return host.Keep(function() return 9 end, 1) end)()", "2"},
        {"coroutine.resume(coroutine.create(function() host.Throw() end))", "false, '[SafeCall] : exception \n100%s'"},
        {"coroutine.resume(coroutine.create(function() host.Keep(1) end))", "false, 'Converter : bad function'"},
    });
    // Calls from coroutines, including the two that failed, must leave the main state as the
    // current one.
    EXPECT_EQ(State(), main);
    Run("collectgarbage()");
    // The function was made in a coroutine that has since been collected. Keep(1) failed while
    // converting its argument, so it did not replace kept.
    EXPECT_EQ(RCall<int>(kept), 9);

    SafeCall::PushClosure(100000);
    lua_setglobal(main, "stray");
    ExpectErrors({{"stray()", "SafeCallApi : bad function index 100000"}});
}

TEST_F(Bridge, ASecondStateHasGuardedFunctionsAndHandlesThatOutliveIt) {
    // Declared outside the block so that it outlives the second state; once that state is gone,
    // the handle must read as empty.
    LuaFunction chunk;
    {
        LuaState other;
        lua_State* L = other.Main();
        // The exception must become a Lua error instead of unwinding through the interpreter. Its
        // text is the JSON of {1}, so [1] also shows that cjson can be loaded in this state.
        LuaRaw::PushFunction(L, "fail", [](lua_State*) -> int { throw std::runtime_error(Get<std::string>(1)); });
        lua_setglobal(L, "fail");
        ASSERT_TRUE(LoadChunk(L, "fail(require('cjson').encode({1}))", "other"));
        chunk = LuaFunction(L, -1);
        EXPECT_THAT([&] { chunk.Call(); },
                    ThrowsMessage<LuaScriptException>(StartsWith("[SafeCall] : exception \n[1]\nstack traceback")));
    }
    EXPECT_FALSE(chunk);
}

TEST_F(Bridge, CallsIntoScriptsLogFailures) {
    // Lua's own truth applies, where 0 is true and no result at all is false.
    EXPECT_TRUE(RCall<bool>(Function("return 0")));
    EXPECT_FALSE(RCall<bool>(Function("")));
    EXPECT_FALSE(RCall<bool>(Function("error('boom')")));
    EXPECT_FALSE(RCall<LuaFunction>(Function("return 5")));
    EXPECT_EQ(RCall<Side>(Function("return 'Up'")), Side{});
    VCall(Function("error({})"), 1);
    // A number has a text form, so it is no unknown error.
    VCall(Function("error(42, 0)"), 1);
    // The first two calls log nothing; each of the other five adds one entry, in the order of the
    // calls.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(AllOf(StartsWith("[PCall error]test:1: boom"), HasSubstr("traceback")),
                            "Converter : bad function", StartsWith("ConverterE : "), "[PCall error]Unknown Lua Error",
                            StartsWith("[PCall error]42\nstack traceback")));
    // Without the extra argument VCall passes the error on as an exception, where the calls above
    // only logged it.
    EXPECT_THAT([&] { VCall(Function("error('boom')")); }, ThrowsMessage<LuaScriptException>(HasSubstr("boom")));
}

TEST_F(Bridge, ACallbackMayReplaceItself) {
    std::function<void(Handle<Door>, Vector2)> callback;
    {
        const auto scope = RgsM("host");
        FunctionX("Set", [&](LuaFunction function) { callback = MakeDelegateV<Handle<Door>, Vector2>(function); });
    }
    // Set(nil) empties the very callback that is running, and the collection follows at once. The
    // function and its arguments must survive until it returns, so d.width is read only
    // afterwards.
    Run("host.Set(function(d, ...) host.Set(nil); collectgarbage(); got = {d.width, ...} end)");
    // The vector arrives as two numbers, so the script sees three arguments.
    callback(door, {1.5f, -2});
    EXPECT_EQ(Eval("got"), "{1, 1.5, -2}");
    EXPECT_FALSE(callback);
}

TEST_F(Bridge, AScriptHasOneHandlerInAnEventList) {
    const ConvertionEventDelegate<Door> knock{&Door::onKnock};
    {
        const auto scope = RgsClass<Door, Component>("Door");
        PropertyX(
            "OnKnock", [=](lua_State*) { return knock.Get(); }, [=](lua_State*) { return knock.Set(); });
    }
    int hostCalls = 0;
    door->onKnock.Add(house, [&] { ++hostCalls; });
    // Assigning again replaces the handler: if error were still in the list, Invoke would run it.
    // The second function removes itself while it runs, so two knocks count 1 for the script and 2
    // for the host, whose handler shares the list.
    Run(R"(calls = 0
           door.OnKnock = error
           door.OnKnock = function() door.OnKnock = nil; collectgarbage(); calls = calls + 1 end)");
    EXPECT_EQ(Eval("door.OnKnock == door.OnKnock"), "true");
    door->onKnock.Invoke();
    door->onKnock.Invoke();
    EXPECT_EQ(Eval("calls"), "1");
    EXPECT_EQ(hostCalls, 2);
    ExpectErrors({{"door.OnKnock = 5", "Converter : bad function"}});
}

TEST_F(Bridge, TableHandles) {
    // The elements get the keys 1 and 2, as in any Lua list, so GetValue(2) is 20.
    LuaRgsTableX table = LuaRgsTableX::Create(std::vector{10, 20});
    table.Add("name", "x");
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.GetValue<int>(2), 20);
    EXPECT_EQ(table.TryGetValue("name"), HostValue("x"));
    EXPECT_EQ(table.TryGetValue("other"), std::nullopt);
    using Texts = std::map<std::string, std::string>;
    EXPECT_EQ((table.ToDictionary<std::string, std::string>()), (Texts{{"1", "10"}, {"2", "20"}, {"name", "x"}}));
    // An empty value removes the key, as assigning nil does in Lua.
    table.Add("name", HostValue());
    SetGlobal("t", table);
    EXPECT_EQ(Eval("t"), "{10, 20}");

    // Lua allows neither nil nor NaN as the key of a new entry, so both are refused before they
    // reach the table.
    EXPECT_THROW(table.Add(HostValue(), 1), std::invalid_argument);
    EXPECT_THROW(table.Add(NAN, 1), std::invalid_argument);
    table.Dispose();
    EXPECT_FALSE(table.View());
    EXPECT_THAT([&] { table.Count(); }, ThrowsMessage<std::exception>("[LuaRgsTableX] null data"));
    EXPECT_THAT([&] { LuaRgsTableX(Function("")).Count(); },
                ThrowsMessage<std::exception>("[LuaRgsTableX] bad table type"));
}

TEST_F(Bridge, GlobalEventsCallTheLatestHandlerAndReleaseTheOthers) {
    // The weak table does not keep its functions alive, so it shows which handlers the host still
    // holds. The 42 under event 6 is accepted here and fails only when the event is called.
    Run(R"(handlers = setmetatable({}, {__mode = "v"})
           for i = 1, 2 do
               handlers[i] = function(...) got = {i, ...} end
               Morvid._Internal_InsertEvent(5, handlers[i])
           end
           Morvid._Internal_InsertEvent(6, 42))");
    // An event without a handler does nothing and logs nothing; the only error found below comes
    // from event 6.
    LuaGlobalEvent::CallEvent(4);
    LuaGlobalEvent::CallEvent(5, 7, "text");
    // The second handler replaced the first for event 5, so got starts with 2 and only handlers[2]
    // survives the collection.
    EXPECT_EQ(Run("collectgarbage(); return got, handlers"), "{2, 7, 'text'}, {2=function}");
    LuaGlobalEvent::CallEvent(6);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("failed call lua function : ")));

    LuaGlobalEvent::Unload();
    EXPECT_EQ(Run("collectgarbage(); return handlers"), "{}");
}

} // namespace
} // namespace peldram
