-- A row of the level list. The ring calls OnScrollChanged when it has given the row another item.

local levels, text, widgets = game.levels, game.text, game.widgets

local LOOKS = {
    Cleared = {card = "ivory", tile = "tile_blue", number = widgets.IVORY, theme = widgets.INK, status = widgets.PLUM},
    Next = {card = "orange", tile = "tile_ivory", number = widgets.INK, theme = widgets.INK, status = widgets.INK},
    Locked = {card = "ivory", tile = "tile_sand", number = widgets.PLUM, theme = widgets.PLUM, status = widgets.PLUM},
    NotReady = {card = "ivory", tile = "tile_sand", number = widgets.PLUM, theme = widgets.PLUM, status = widgets.INK},
}

local function SetLabel(card, name, value, color)
    local label = card:GO_GetFontString(name)
    label.text = value
    label:SetTextColor(color)
end

local function ShowChapter(row, chapter)
    row:GO_GetFontString("Name").text = text.Get(chapter.title)
    local cleared, count = levels.CountCleared(chapter.levels), levels.CountReady(chapter.levels)
    row:GO_GetFontString("Count").text = cleared .. " / " .. count
end

local function StatusOf(level, state)
    if state == "NotReady" then
        return text.Failure(level)
    end
    -- The level to clear is the nearest one before that can be played and is not cleared yet: a level inserted before
    -- those cleared, or one that has become ready since, may lie well before it.
    local before = levels.Beside(level, -1)
    while before and levels.IsCleared(before) do
        before = levels.Beside(before, -1)
    end
    return text.Get("status_" .. state:lower(), before and before.number or 0)
end

local function ShowLevel(card, level)
    local state = not levels.IsReady(level) and "NotReady"
        or levels.IsCleared(level) and "Cleared"
        or level == levels.Next() and "Next"
        or "Locked"
    local look = LOOKS[state]
    for icon in pairs(LOOKS) do
        card:GO_Find(icon).GO_active = icon == state
    end
    card:GO_GetComponent("UIButton"):SetNormalTexture(look.card)
    -- A level that cannot be opened does not swell under the pointer as if it could.
    local isShut = state == "Locked" or state == "NotReady"
    card:GO_EnableComponent("UIButtonScale", not isShut)
    card:GO_GetVexaTexture("Tile"):SetTexture(look.tile)
    SetLabel(card, "Number", level.number, look.number)
    SetLabel(card, "Theme", text.Theme(level), look.theme)
    SetLabel(card, "Status", StatusOf(level, state), look.status)

    card:GO_SetScript("OnClick", function()
        game.sound.Play("click")
        if isShut then
            card:GO_Find(state):GO_TweenVexaTwist(20)
        else
            game.screens.Show("Play", level)
        end
    end)
end

function OnScrollChanged(self)
    local item = frames.Levels.items[self.Component.GO_index + 1]
    if not item then
        return
    end
    local isChapter = item.levels ~= nil
    self.u_chapter.GO_active, self.u_card.GO_active = isChapter, not isChapter
    if isChapter then
        ShowChapter(self.u_chapter, item)
    else
        ShowLevel(self.u_card, item)
    end
end
