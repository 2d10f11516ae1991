-- Calls one of the host's members with good arguments, and then with each of them in turn missing or replaced by each
-- of many bad ones. It yields after every call that returns, so that a frame can pass over whatever the call left.
--
-- The host supplies Stage.Build(), which destroys the scene and makes it anew, and Stage.Objects(), which lists the
-- scene's objects and components.
--
-- No text here may be an absolute path, hold "..", or be an address other than loopback.

local stage, parts

local function nothing() end

local function rebuild()
    stage, parts = Stage.Build(), {}
    ScrollView.GetScrollObjects(stage:GO_Find("List")):Init()
    local ring = ScrollView.GetScrollEndless(stage:GO_Find("Ring"))
    ring:Init()
    ring:SetCapacity(50)
    for _, object in ipairs(Stage.Objects()) do
        local class = getmetatable(object)
        parts[class] = parts[class] or object
    end
    parts[getmetatable(CorvaneEngine.GameObject)] = stage:GO_Find("Thing")
    parts[getmetatable(ring:GetTab())] = ring:GetTab()
end

-- A function that makes or finds a value anew for each call, since the call before may have spoilt the last.
local Fresh = {}
local function fresh(make) return setmetatable({make = make}, Fresh) end

local function valueOf(argument)
    if getmetatable(argument) == Fresh then return argument.make() end
    return argument
end

local function object(path)
    return fresh(function() return stage:GO_Find(path) end)
end

local function asset(name)
    return fresh(function() return Morvid.CacheAsset(name) end)
end

local function instanceOf(class)
    return fresh(function() return parts[class] end)
end

local function packed(pick)
    return fresh(function()
        local fields, lines = Morvid.MB.LoadData([[{"fields": [{"name": "id", "type": "int"},
            {"name": "list", "type": "int[]"}, {"name": "pair", "type": "int", "index": 1},
            {"name": "pair", "type": "int", "index": 2}]}]], "title\n1\t1#2\t3\t4\n2\t5\t6\t7\n")
        fields.__index = Morvid.MB.Index
        return pick(fields, lines[1])
    end)
end

local NIL = fresh(nothing)
local NAN = 0 / 0
local PACKED = {
    ["Morvid.MB.IdColumn"] = packed(function(fields) return fields.id end),
    ["Morvid.MB.Array"] = packed(function(_, line) return line.list end),
    ["Morvid.MB.ArrayMulti"] = packed(function(_, line) return line.pair end),
}

-- Good arguments, by the parameter's name in the reference or else by its type.
local BY_NAME = {
    address = "127.0.0.1", asset = "sweep/frame", camera = object("../Camera"), description = "mb/json/chapter",
    font = object("Font"), json = "{}", module = "slot", package = "novice", path = "Child",
    prefab = asset("sweep/frame"), scene = "sweep", script = "lua/src/slot", sound = "good", sprite = "dot",
    template = "sweep/slot", textFile = "ui", texture = "png/STAR", typeName = "UIPanel", zone = "zh_cn",
}
local BY_TYPE = {
    AdStatus = 1, AdType = 1, any = fresh(function() return 1 end), boolean = true, Child = 0, Color = {r = 1}, Ease = "OutBack",
    FrameStrata = "HIGH", fun = nothing, ["function"] = nothing, GameObject = object("Ring"), Handler = "OnClick",
    integer = 1, number = 1, string = "word", Vector3 = {x = 1, y = 2},
    table = fresh(function() return {"sweep/slot"} end),
    ByteArray = fresh(function() return ("abc"):ToByteArray() end),
    Column = packed(function(fields) return fields.list end),
    Line = packed(function(_, line) return line end),
}
-- Where neither will do.
local BY_MEMBER = {
    ["Morvid.AppLoad_PostRequest"] = {BY_TYPE.table},
    ["Morvid.Log"] = {"{0,5:F1} {1}", 1, 1},
    ["string.merge"] = {"{0:D3} {0:X} {1}", 1, 1},
    ["string.CSFormat"] = {"{0,5} {1}", 1, 1},
    ["string.pack"] = {"Hlc3z", 1, 1, "a", "b"},
    ["string.unpack"] = {"Hzf", "ab-\0abcd"},
}

local BAD_VALUES = {
    NIL, true, false, 0, -1, 0.5, 300, 2 ^ 31 - 1, -2 ^ 31, 2 ^ 53, 1e-40, 3e38, math.huge, -math.huge, NAN,
    "", "missing", "-7", "{0}{9", "\255\0/\192", ("long 长"):rep(300),
    {x = NAN, y = NAN, z = NAN, r = NAN, a = NAN}, {x = 3e38, y = -math.huge, r = 1e9, a = -1},
    fresh(function() return {1, {}, "missing"} end),
    fresh(function() return setmetatable({}, {__index = error, __tostring = rebuild}) end),
    function() error("on purpose") end, function() rebuild() return true end, coroutine.create(nothing),
    newproxy(true), object("Hidden"),
}

-- Where a host object is expected: also every other kind of them, and one of each class that has been destroyed.
local function badObjects()
    local bad = {
        BY_TYPE.ByteArray, BY_TYPE.Line, BY_TYPE.Column, fresh(function() return stage end), object("Thing/Child"),
        asset("sweep/frame"), asset("png/STAR"), unpack(BAD_VALUES),
    }
    for _, value in next, PACKED do bad[#bad + 1] = value end
    for _, gone in next, parts do bad[#bad + 1] = gone end
    rebuild()
    for class in next, parts do bad[#bad + 1] = instanceOf(class) end
    return bad
end

local function goodArgument(param, owner)
    if param.type == "userdata" or param.type == "fun(value:" then return PACKED[owner] end
    local literal = param.type:match('^"(%w+)"') or tonumber(param.type:match("^%d"))
    return literal or BY_NAME[param.name] or BY_TYPE[param.type:match("%w+")]
        or error("no good argument is known for " .. param.name .. " of type " .. param.type)
end

-- The functions behind a member, each with a list of good arguments.
local function targetsOf(name, member, documented)
    local good = {member.class and instanceOf(member.class)}
    if member.metamethod then return {[member.call] = {good[1], "GO_index", 1}} end
    assert(documented, "it is not in the reference")
    for _, param in ipairs((member.call or member.set) and documented.params or {}) do
        good[#good + 1] = goodArgument(param, member.owner)
    end
    local targets = {}
    if member.call then targets[member.call] = BY_MEMBER[name] or good end
    if name:tail_of(".__pairs") then
        local iterator, _, start = member.call(valueOf(good[1]))
        targets[iterator] = {good[1], start}
    end
    if member.get then targets[member.get] = {good[1]} end
    if member.set then targets[member.set] = {good[1], NIL, good[2]} end
    return targets
end

local function showBoard(template)
    stage:GO_AddChild("addons/lanterns/" .. template)
    coroutine.yield()
    WordGlobal.LoadPackage("novice")
end

-- What a table's functions need beyond the stage.
local PREPARE = {
    WordPuzzle = function()
        showBoard("PlayBoard")
        WordPuzzle.LoadLevel(1, true)
    end,
    WordCreator = function()
        showBoard("CreatorBoard")
        WordCreator.ShowCrossBoard()
        WordCreator.LoadLevelDraw(1)
    end,
    WordGlobal = function() WordGlobal.LoadPackage("novice") end,
}

local function isIntact()
    for _, part in next, parts do
        if not Morvid.Check(part) then return false end
    end
    return Morvid.Check(stage) and Morvid.Check(stage:GO_Find("Thing/Child"))
end

local function try(target, arguments, count)
    local values = {}
    for i = 1, count do values[i] = valueOf(arguments[i]) end
    local returned, problem = pcall(target, unpack(values, 1, count))
    if returned then coroutine.yield() end
    return returned, problem
end

function Sweep(name, member, documented)
    rebuild()
    local objects = badObjects()
    local prepare = PREPARE[member.owner] or nothing
    prepare()
    local function tryOnStage(...)
        if not isIntact() then
            rebuild()
            prepare()
        end
        return try(...)
    end

    local targets = targetsOf(name, member, documented)
    for target, good in next, targets do
        local returned, problem = tryOnStage(target, good, #good)
        assert(returned or member.metamethod, "it fails with good arguments: " .. tostring(problem))
        tryOnStage(target, good, #good + 5)
        for position = 1, #good do
            tryOnStage(target, good, position - 1)
            local arguments = {unpack(good)}
            for _, value in ipairs(getmetatable(good[position]) == Fresh and objects or BAD_VALUES) do
                arguments[position] = value
                tryOnStage(target, arguments, #good)
            end
        end
    end

    -- Scripts can even destroy the application's object, and the managers with it.
    rebuild()
    Morvid.AppLoad_GetInstance():GO_DestroySelf()
    coroutine.yield()
    for target, good in next, targets do try(target, good, #good) end
end
