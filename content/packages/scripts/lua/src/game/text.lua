-- The texts of the player's language.

local ui, levels

-- Of Morvid.CONST.deviceType.
local DESKTOP = 3

function Load(language)
    Morvid.CONST.SetL10nName(language or game.save.data.language)
    ui, levels = Morvid.LoadLangFile("ui"), Morvid.LoadLangFile("levels")
end

function SetLanguage(language)
    Load(language)
    game.save.Set({language = language})
end

-- The text of a key, with the values in place of {0}, {1} and so on.
function Get(key, ...)
    return string.merge(ui[key] or error("no text named " .. key, 2), ...)
end

-- A level needs neither a theme nor a tip.
function Theme(level)
    return levels[level.chapter.package .. "_" .. level.index] or Get(level.chapter.title)
end

-- A tip may say something else on a desktop, where Ctrl and the wheel zoom too: under a key ending in "_tip_desktop".
function Tip(level)
    local key = level.chapter.package .. "_" .. level.index .. "_tip"
    return Morvid.CONST.deviceType == DESKTOP and levels[key .. "_desktop"] or levels[key] or ""
end

-- The board's refusals of the levels that the creator saves half made, or cut so that they get stuck, are told in the
-- player's language; any other in the board's own words.
local FAILURES = {
    {"has no pieces", "not_ready_no_pieces"},
    {"has no answers", "not_ready_no_words"},
    {'do not spell "([^"]*)"', "not_ready_unspelled"},
    {"gets stuck", "not_ready_stuck"},
}

-- Why the level cannot be played, as the player is told.
function Failure(level)
    for _, failure in ipairs(FAILURES) do
        local isFound, _, word = level.failure:find(failure[1])
        if isFound then
            return Get("not_ready", Get(failure[2], word and word:upper()))
        end
    end
    return Get("not_ready", level.failure)
end
