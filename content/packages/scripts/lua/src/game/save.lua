-- What is kept between runs, as scrambled JSON. Read `data`, and change it through Set.

local json = require("cjson.safe")

local FILE = "save.dat"
local FIRST_GOLD = 502

data = {}

local function IsCount(value)
    return type(value) == "number" and value >= 0 and value < 2 ^ 31 and value % 1 == 0
end

-- The levels of a package that are cleared, by their keys (game.levels). Saves made before levels had keys hold a
-- count instead: the levels from the first up to that one, which game.levels turns into their keys.
local function IsClearedSet(cleared)
    if IsCount(cleared) then
        return true
    elseif type(cleared) ~= "table" then
        return false
    end
    for key, isCleared in pairs(cleared) do
        if type(key) ~= "string" or isCleared ~= true then
            return false
        end
    end
    return true
end

-- The scramble has no checksum, so damage only shows in what comes out.
local function IsSound(saved)
    if type(saved) ~= "table" or type(saved.cleared) ~= "table" then
        return false
    end
    for _, cleared in pairs(saved.cleared) do
        if not IsClearedSet(cleared) then
            return false
        end
    end
    return IsCount(saved.gold)
        and (saved.difficulty == 1 or saved.difficulty == 2 or saved.difficulty == 3)
        and (saved.language == "en_us" or saved.language == "zh_cn")
end

local function KeepAside()
    local number = 1
    while Morvid.IsFileExists(FILE .. ".damaged" .. number) do
        number = number + 1
    end
    local aside = FILE .. ".damaged" .. number
    assert(os.rename(Morvid.CONST.dataPath .. FILE, Morvid.CONST.dataPath .. aside))
    Morvid.LogWarning("The save is damaged. It is kept as {0}, and the game starts afresh.", aside)
end

function Load()
    data = {
        cleared = {}, -- of each word package, the keys of the levels cleared
        gold = lua_core.GetDefine(FIRST_GOLD),
        difficulty = 1,
        language = Morvid.IsCN() and "zh_cn" or "en_us",
    }
    if Morvid.IsFileExists(FILE) then
        local isRead, text = pcall(Morvid.LoadEncryptDataText, FILE)
        local saved = isRead and text and json.decode(text)
        if IsSound(saved) then
            data = saved
        else
            Morvid.PCall(KeepAside)
        end
    end
end

local hasFailed, isToldOfFailure = false, false

-- Stores the changes and lets every frame show them. When the disk is full that is logged, and the game goes on.
function Set(changes)
    for key, value in pairs(changes) do
        data[key] = value
    end
    if not Morvid.PCall(Morvid.SaveEncryptDataText, FILE, json.encode(data)) then
        hasFailed = true
    end
    Pebla.SendVexaEvent("GAME_CHANGED")
end

-- True once in a run, after a save has failed, so that the player is told that progress is not kept.
function TakeFailure()
    if hasFailed and not isToldOfFailure then
        isToldOfFailure = true
        return true
    end
    return false
end

function SetCleared(package, key, prize)
    local cleared = data.cleared[package]
    if type(cleared) ~= "table" then
        cleared = {}
        data.cleared[package] = cleared
    end
    cleared[key] = true
    Set({gold = data.gold + prize})
end
