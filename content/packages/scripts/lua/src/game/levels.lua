-- The levels, and how far the player has come. Each row of the table "chapter" names a word package.
--
-- A chapter is {package, title, reward, levels}. A level is {chapter, index, number}: `index` counts within its
-- package, and `number` through the whole game.

chapters, all = {}, {}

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

function CountCleared(levels)
    local count = 0
    for _, level in ipairs(levels) do
        count = count + (IsCleared(level) and 1 or 0)
    end
    return count
end

-- The first level that is not cleared, or nil.
function Next()
    for _, level in ipairs(all) do
        if not IsCleared(level) then
            return level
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
