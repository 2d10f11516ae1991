-- The list of levels. A few rows (frames.LevelRow) take turns to show its items.

local levels, screens, widgets = game.levels, game.screens, game.widgets

-- The chapters, each followed by its levels.
items = {}

function Back()
    screens.Show("Home")
end

function Open(self)
    Morvid.PCall(levels.Check, self.gameObject)
    local nextLevel, nextItem = levels.Next(), 0
    items = {}
    for _, chapter in ipairs(levels.chapters) do
        table.insert(items, chapter)
        for _, level in ipairs(chapter.levels) do
            nextItem = level == nextLevel and #items or nextItem
            table.insert(items, level)
        end
    end

    -- By the next frame the list has been fitted to the screen.
    lua_core.After(self.gameObject, 0, function()
        local ring = ScrollView.GetScrollEndless(self.u_list)
        ring:Init()
        ring:SetCapacity(#items)
        ring:ResetPosition()
        ring:RestrainScroll(math.max(nextItem - 3, 0))
    end)

    widgets.OnClick(self.u_back, Back)
    widgets.OpenPurse(self.u_purse)
end

function Refresh(self)
    self.u_title.text = game.text.Get("levels")
    widgets.RefreshPurse(self.u_purse)
end
