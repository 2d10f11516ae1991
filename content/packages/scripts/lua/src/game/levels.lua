-- The levels, and how far the player has come. Each row of the table "chapter" names a word package.
--
-- A chapter is {package, title, reward, levels}. A level is {chapter, index, number, failure}: `index` counts within
-- its package, `number` through the whole game, and `failure` is why the board will not deal it, or nil.

chapters, all = {}, {}

-- Whether `failure` is known for every level, until the creator may have changed one.
local isChecked = false

function Load()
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
            chapters[#chapters + 1] = chapter
        else
            local reason = tostring(failure):match("[^\n]*$")
            Morvid.LogWarning("The levels of {0} are left out: {1}", chapter.package, reason)
        end
    end
end

-- Makes it the package that the board and the creator work on.
function Select(chapter)
    if WordGlobal.GetPackageName() ~= chapter.package then
        WordGlobal.LoadPackage(chapter.package)
    end
end

function IsCleared(level)
    return level.index <= (game.save.data.cleared[level.chapter.package] or 0)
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
        end
        for _, level in ipairs(chapter.levels) do
            all[#all + 1] = level
            level.number = #all
        end
    end
end

-- Only the board knows which levels it can deal, and it tells only by refusing one. So every level is dealt on a board
-- that goes in the frame that made it, before it is ever drawn; it refuses, for one, a level that the creator saved
-- before it was painted or cut. The levels are checked once, and again after Forget.
function Check(parent)
    if isChecked then
        return
    end
    isChecked = true
    Recount()
    local board = parent:GO_AddChild("addons/lanterns/PlayBoard")
    for _, level in ipairs(all) do
        local isDealt, failure = pcall(function()
            Select(level.chapter)
            WordPuzzle.LoadLevel(level.index)
        end)
        level.failure = nil
        if not isDealt then
            Refuse(level, failure)
            Morvid.LogWarning("Level {0} of {1} is not ready: {2}", level.index, level.chapter.package, level.failure)
        end
    end
    board:GO_DestroySelf()
end

-- After the creator, which may have saved any level.
function Forget()
    isChecked = false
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
    game.save.SetCleared(chapter.package, level.index, chapter.reward)
    Morvid.FirebaseEventLevelUp(level.number, chapter.package)
    return chapter.reward
end
