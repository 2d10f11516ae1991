-- The level creator. The host edits the grid; this frame chooses the level, saves it and sends it off for a trial.

local levels, screens, text, widgets = game.levels, game.screens, game.text, game.widgets

local NOTICE_SECONDS = 4

-- They outlast the frame, so that a trial comes back to its level.
local chapterIndex, index = 1, 1

local function Notify(self, key)
    local notice = {key = key}
    self.notice = notice
    Refresh(self)
    lua_core.After(self.gameObject, NOTICE_SECONDS, function()
        if self.notice == notice then
            self.notice = nil
            Refresh(self)
        end
    end)
end

-- False when the package has no words for that level. One that has words but is not made yet gets a first layout.
local function Draw(self, newChapterIndex, newIndex)
    levels.Select(levels.chapters[newChapterIndex])
    self.failure = "creator_no_layout"
    if not pcall(WordCreator.LoadLevelDraw, newIndex) then
        return false
    end
    chapterIndex, index = newChapterIndex, newIndex
    Refresh(self)
    return true
end

local function Following(self)
    return Draw(self, chapterIndex, index + 1) or Draw(self, chapterIndex % #levels.chapters + 1, 1)
end

local function Previous(self)
    if index > 1 then
        return Draw(self, chapterIndex, index - 1)
    end
    local before = (chapterIndex - 2) % #levels.chapters + 1
    return Draw(self, before, math.max(#levels.chapters[before].levels, 1))
end

local function Shuffle(self)
    self.failure = "creator_no_layout"
    WordCreator.LoadRandomDraw(index)
end

local function Save(self)
    self.failure, self.isCut = "creator_uncut", false
    if not Morvid.PCall(WordCreator.ClickCutup, index) then
        Notify(self, "creator_unsaved")
        return false
    end
    return self.isCut
end

local function Try(self)
    if Save(self) then
        WordCreator.PlayGame(index)
    end
end

function OnLoad(self)
    self.Component:RegisterEvent("PELDRAM_CREATELEVEL_OKAY")
    self.Component:RegisterEvent("PELDRAM_CREATELEVEL_FAILED")
    self.Component:RegisterEvent("PELDRAM_CREATELEVEL_TEST")
end

function OnEvent(self, event, levelIndex)
    if event == "PELDRAM_CREATELEVEL_OKAY" then
        self.isCut = true
        Notify(self, "creator_saved")
    elseif event == "PELDRAM_CREATELEVEL_FAILED" then
        Notify(self, self.failure)
    else
        screens.Show("Play", {chapter = levels.chapters[chapterIndex], index = levelIndex}, true)
    end
end

function Back()
    screens.LoadScene("main", "Home")
end

-- A trial that could not be played comes back with a notice.
function Open(self, notice)
    self.gameObject:GO_AddChild("addons/lanterns/CreatorBoard")
    -- By the next frame the grid has been fitted to the screen.
    lua_core.After(self.gameObject, 0, function()
        WordCreator.ShowCrossBoard()
        Draw(self, chapterIndex, index)
        if notice then
            Notify(self, notice)
        end
    end)

    widgets.OnClick(self.u_back, Back)
    widgets.OnClick(self.u_previous, Previous, self)
    widgets.OnClick(self.u_following, Following, self)
    widgets.OnClick(self.u_shuffle, Shuffle, self)
    widgets.OnClick(self.u_save, Save, self)
    widgets.OnClick(self.u_try, Try, self)
end

function Refresh(self)
    self.u_title.text = text.Get(levels.chapters[chapterIndex].title) .. " " .. index
    self.u_help.text = text.Get(self.notice and self.notice.key or "creator_help")
    self.u_help:SetTextColor(self.notice and widgets.INK or widgets.PLUM)
    self.u_keep.text = text.Get("keep")
    widgets.SetCaption(self.u_shuffle, "shuffle")
    widgets.SetCaption(self.u_save, "save")
    widgets.SetCaption(self.u_try, "try")
end
