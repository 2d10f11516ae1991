-- The texts of the player's language.

local ui, levels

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

function Tip(level)
    return levels[level.chapter.package .. "_" .. level.index .. "_tip"] or ""
end
