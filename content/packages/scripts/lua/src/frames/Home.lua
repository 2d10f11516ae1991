-- The title screen.

local levels, screens, text, widgets = game.levels, game.screens, game.text, game.widgets

local TITLE_ROW, CELL = 3, 90
local LOGO = {
    "    W  ",
    "  P O  ",
    "PELDRAM",
    "  A D  ",
    "  Y    ",
}
local BUBBLES = "PUZZLEWORDS"

local function AddTile(logo, letter, column, row)
    local tile = logo:GO_AddChild("parts/Tile")
    local label = tile:GO_GetFontString("Letter")
    label.text = letter
    if row == TITLE_ROW then
        tile:GO_GetVexaTexture():SetTexture("tile_orange")
        label:SetTextColor(widgets.IVORY)
    end
    tile:GO_SetPosition((column - 4) * CELL, (TITLE_ROW - row) * CELL)
    widgets.Pop(tile, 0, 0.04 * column + 0.12 * math.abs(row - TITLE_ROW))
end

-- Each starts somewhere on its way up, and comes back at another place when it has left the screen.
local function AddBubble(parent, index)
    local bubble = parent:GO_AddChild("parts/Bubble")
    local size, speed, lap, x = 0.6 + index % 4 * 0.2, 0.018 + index % 3 * 0.007, nil, nil
    bubble:GO_GetFontString("Letter").text = BUBBLES:sub(index, index)
    bubble:GO_SetScale(size, size)
    bubble:GO_RotateDegree(index * 17 % 50 - 25)
    lua_core.Animate(bubble, function(seconds)
        local laps, share = math.modf(index / #BUBBLES + seconds * speed)
        if laps ~= lap then
            lap, x = laps, BlockFlowing.GetTopPosition()
        end
        bubble:GO_SetPosition(x, share * 1080 - 180)
    end)
end

-- Once every level is cleared, the last that can be played.
local function NextLevel()
    local last = levels.all[#levels.all]
    return levels.Next() or levels.IsReady(last) and last or levels.Beside(last, -1) or last
end

-- The buttons first, so that they work even when the decoration fails. They need to know which levels are ready.
function Open(self)
    Morvid.PCall(levels.Check, self.gameObject)
    widgets.OnClick(self.u_play, screens.Show, "Play", NextLevel(), false, "Home")
    widgets.OnClick(self.u_levels, screens.Show, "Levels")
    widgets.OnClick(self.u_create, screens.LoadScene, "creator", "Creator")
    widgets.OnClick(self.u_settings, screens.ShowDialog, "Settings")
    widgets.OpenPurse(self.u_purse)

    for row, line in ipairs(LOGO) do
        for column, letter in line:gmatch("()(%u)") do
            AddTile(self.u_logo, letter, column, row)
        end
    end
    lua_core.After(self.gameObject, 0, function()
        for index = 1, #BUBBLES do
            AddBubble(self.u_bubbles, index)
        end
    end)
end

function Refresh(self)
    local cleared, count = levels.CountCleared(levels.all), levels.CountReady(levels.all)
    self.u_tagline.text = text.Get("tagline")
    self.u_play:GetFontString("Level").text = text.Get("level", NextLevel().number)
    self.u_progress.value = cleared / math.max(count, 1)
    widgets.SetCaption(self.u_progress, "progress", cleared, count)
    widgets.SetCaption(self.u_play, "play")
    widgets.SetCaption(self.u_levels, "levels")
    widgets.SetCaption(self.u_create, "create")
    widgets.RefreshPurse(self.u_purse)
end
