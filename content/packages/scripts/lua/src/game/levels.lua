-- The levels, and how far the player has come. Each row of the table "chapter" names a word package.
--
-- A chapter is {package, title, reward, levels}. A level is {chapter, index, number, key, failure}: `index` counts
-- within its package, `number` through the whole game, `key` is what the save knows it by, and `failure` is why the
-- board will not deal it, or nil.
--
-- A level's key is its words, so that what the player has cleared stays with the level when levels are inserted before
-- it, and a level that was not ready when the player passed it is still to be cleared once it is.

chapters, all = {}, {}

-- The difficulty for which `failure` is known for every level, until the creator may have changed one. A level may get
-- stuck on Easy and not on Hard.
local checkedDifficulty

local function WordsOf(answers)
    local words = {}
    for word in answers:lower():gmatch("[^|]+") do
        words[#words + 1] = word
    end
    table.sort(words)
    return table.concat(words, "|")
end

-- Of the chapter's package, which must be the current one. In the rare package that has the same words twice, the
-- second is told apart by its place among them; one without a row in the answer table, by its place in the package.
local function Identify(chapter)
    local seen = {}
    for _, level in ipairs(chapter.levels) do
        local answers = WordGlobal.GetAnswers(level.index)
        local key = answers and WordsOf(answers) or "#" .. level.index
        seen[key] = (seen[key] or 0) + 1
        level.key = seen[key] == 1 and key or key .. "#" .. seen[key]
    end
end

-- A save made before levels had keys counts the levels cleared from the first. It is told in keys at once, so that it
-- keeps its meaning whatever a later update inserts. Returns the keys, or nil when the save has them already.
local function TakeOverCount(chapter)
    local count = game.save.data.cleared[chapter.package]
    if type(count) ~= "number" then
        return nil
    end
    local cleared = {}
    for index = 1, math.min(count, #chapter.levels) do
        cleared[chapter.levels[index].key] = true
    end
    return cleared
end

function Load()
    local takenOver
    local _, rows, count = lua_core.GetTable("chapter")
    for position = 1, count do
        local row = rows[position]
        local chapter = {package = row.package, title = row.title, reward = row.reward, levels = {}}
        -- A package that cannot be read, such as a broken copy in res/, leaves out its levels and not the game's.
        local isRead, failure = pcall(WordGlobal.LoadPackage, chapter.package)
        if isRead then
            while WordGlobal.IsValidLevel(#chapter.levels + 1) do
                local level = {chapter = chapter, index = #chapter.levels + 1, number = #all + 1}
                chapter.levels[level.index], all[level.number] = level, level
            end
            Identify(chapter)
            local keys = TakeOverCount(chapter)
            if keys then
                takenOver = takenOver or {}
                takenOver[chapter.package] = keys
            end
            chapters[#chapters + 1] = chapter
        else
            local reason = tostring(failure):match("[^\n]*$")
            Morvid.LogWarning("The levels of {0} are left out: {1}", chapter.package, reason)
        end
    end
    if takenOver then
        for package, keys in pairs(game.save.data.cleared) do
            takenOver[package] = takenOver[package] or keys
        end
        game.save.Set({cleared = takenOver})
    end
end

-- Makes it the package that the board and the creator work on.
function Select(chapter)
    if WordGlobal.GetPackageName() ~= chapter.package then
        WordGlobal.LoadPackage(chapter.package)
    end
end

function IsCleared(level)
    local cleared = game.save.data.cleared[level.chapter.package]
    return type(cleared) == "table" and cleared[level.key] == true
end

-- A level that is not ready counts neither among those to clear nor among those cleared.
function CountReady(levels)
    local count = 0
    for _, level in ipairs(levels) do
        count = count + (IsReady(level) and 1 or 0)
    end
    return count
end

function CountCleared(levels)
    local count = 0
    for _, level in ipairs(levels) do
        count = count + (IsReady(level) and IsCleared(level) and 1 or 0)
    end
    return count
end

-- The creator adds a level when it saves one after a package's last, so each package is counted again, and the levels
-- after a new one are numbered on. A level keeps its table, and with it what the screens know of it.
function Recount()
    for number = #all, 1, -1 do
        all[number] = nil
    end
    for _, chapter in ipairs(chapters) do
        if pcall(Select, chapter) then
            while WordGlobal.IsValidLevel(#chapter.levels + 1) do
                chapter.levels[#chapter.levels + 1] = {chapter = chapter, index = #chapter.levels + 1}
            end
            Identify(chapter)
        end
        for _, level in ipairs(chapter.levels) do
            all[#all + 1] = level
            level.number = #all
        end
    end
end

-- Why the board refuses to deal the level on that difficulty, or nil. A board that the caller made must be on the
-- screen's frame and not yet drawn.
local function Deal(level, difficulty)
    local isDealt, failure = pcall(function()
        Select(level.chapter)
        WordPuzzle.CrossFitCount(difficulty)
        WordPuzzle.LoadLevel(level.index)
    end)
    return not isDealt and tostring(failure):match("[^\n]*$") or nil
end

-- Only the board knows which levels it can deal, and it tells only by refusing one. So every level is dealt on a board
-- that goes in the frame that made it, before it is ever drawn, on the player's difficulty; it refuses, for one, a
-- level that the creator saved before it was painted or cut, or one that gets stuck with that many pieces dealt. The
-- levels are checked once, and again after Forget or a change of difficulty.
function Check(parent)
    local difficulty = game.save.data.difficulty
    if checkedDifficulty == difficulty then
        return
    end
    checkedDifficulty = difficulty
    Recount()
    local board = parent:GO_AddChild("addons/lanterns/PlayBoard")
    for _, level in ipairs(all) do
        level.failure = Deal(level, difficulty)
        if level.failure then
            Morvid.LogWarning("Level {0} of {1} is not ready: {2}", level.index, level.chapter.package, level.failure)
        end
    end
    board:GO_DestroySelf()
end

-- The difficulties, from 1, on which the board would refuse the level as one that gets stuck.
function StuckDifficulties(parent, chapter, index)
    local board = parent:GO_AddChild("addons/lanterns/PlayBoard")
    local stuck = {}
    for difficulty = 1, 3 do
        local failure = Deal({chapter = chapter, index = index}, difficulty)
        if failure and failure:find("gets stuck") then
            stuck[#stuck + 1] = difficulty
        end
    end
    board:GO_DestroySelf()
    return stuck
end

-- After the creator, which may have saved any level.
function Forget()
    checkedDifficulty = nil
end

-- Keeps the board's reason, without the place of the call that raised it.
function Refuse(level, failure)
    level.failure = tostring(failure):match("[^\n]*$")
end

-- A level that cannot be played keeps none of those after it locked.
function IsReady(level)
    return level.failure == nil
end

-- The first level that is ready and not cleared, or nil.
function Next()
    for _, level in ipairs(all) do
        if IsReady(level) and not IsCleared(level) then
            return level
        end
    end
end

-- The nearest level that is ready, after `level` when `step` is 1 and before it when it is -1; or nil.
function Beside(level, step)
    for number = level.number + step, step > 0 and #all or 1, step do
        if IsReady(all[number]) then
            return all[number]
        end
    end
end

-- Returns the gold won. A level pays only once.
function Clear(level)
    if IsCleared(level) then
        return 0
    end
    local chapter = level.chapter
    game.save.SetCleared(chapter.package, level.key, chapter.reward)
    Morvid.FirebaseEventLevelUp(level.number, chapter.package)
    return chapter.reward
end
