-- What is kept between runs, as scrambled JSON. Read `data`, and change it through Set.

local json = require("cjson.safe")

local FILE = "save.dat"
local FIRST_GOLD = 502

data = {}

local function IsCount(value)
    return type(value) == "number" and value >= 0 and value < 2 ^ 31 and value % 1 == 0
end

-- The scramble has no checksum, so damage only shows in what comes out.
local function IsSound(saved)
    if type(saved) ~= "table" or type(saved.cleared) ~= "table" then
        return false
    end
    for _, count in pairs(saved.cleared) do
        if not IsCount(count) then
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
        cleared = {}, -- how many levels of each word package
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

function SetCleared(package, count, prize)
    data.cleared[package] = count
    Set({gold = data.gold + prize})
end
