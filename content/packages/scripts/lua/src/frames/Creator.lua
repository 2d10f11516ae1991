-- The level creator. The host edits the grid; this frame chooses the level, saves it and sends it off for a trial, and
-- asks before it throws away changes that are not saved.

local levels, screens, text, widgets = game.levels, game.screens, game.text, game.widgets

local NOTICE_SECONDS = 4
-- In the order of the board's modes.
local DIFFICULTIES = {"easy", "normal", "hard"}
local SHUFFLE_TRIES = 8
local PICTURE, SETTLE_SECONDS, SETTLE_TRIES = "CACHE/creator-board.jpg", 0.25, 8
-- A new scene comes out of black in a little more than this.
local SCENE_FADE_SECONDS = 1.2
-- Half the board's width, the width of the help beside it, and the gap before the keep counts' label beside them, in
-- the units of the frame.
local BOARD_HALF, SIDE_HELP, KEEP_GAP = 328, 560, 36

-- They outlast the frame, so that a trial comes back to its level and its colour.
local chapterIndex, index, colorIndex = 1, 1, nil

local function Notify(self, key, ...)
    local notice = {key = key, values = {...}}
    self.notice = notice
    Refresh(self)
    lua_core.After(self.gameObject, NOTICE_SECONDS, function()
        if self.notice == notice then
            self.notice = nil
            Refresh(self)
        end
    end)
end

-- How the level looks to its author: a picture of the board, its size, and the keep count. The host tells the scripts
-- nothing of the painting, so this is how the frame sees a change that was not saved. Without a picture every look
-- differs. A JPEG is quicker to write than a PNG, and any change of the board still changes its bytes.
local function Look(self)
    local path = Morvid.CONST.dataPath .. PICTURE
    local isTaken, width, height = Morvid.PCall(Pebla.ScreenSnapshot, self.u_surface, path, false, true)
    local picture = isTaken and width and Morvid.LoadDataText(path, true)
    Morvid.DeleteFile(path, true)
    local look = picture and width .. "x" .. height .. " " .. Morvid.GetPwdMD5(picture) or tostring({})
    for count = 2, 10 do
        if self.u_keepCounts:GO_GetComponent("UIToggle", "CheckWidget-" .. count):GetChecked() then
            look = look .. " " .. count
        end
    end
    return look
end

-- Remembers how the level looks as saved. A picture is fair only once the screen has stopped changing, so they are
-- taken, from `delay` seconds on, until two in a row agree; until then nothing counts as changed. Each picture costs a
-- frame of drawing, so they are few, and when they never agree every later look counts as a change.
local function Settle(self, delay)
    local settling, last, tries = {}, nil, 0
    self.settling, self.saved = settling, nil
    local function Compare()
        if self.settling ~= settling then
            return
        end
        local look = Look(self)
        tries = tries + 1
        if look == last or tries == SETTLE_TRIES then
            self.saved, self.settling = look == last and look or "", nil
        else
            last = look
            lua_core.After(self.gameObject, SETTLE_SECONDS, Compare)
        end
    end
    lua_core.After(self.gameObject, delay, Compare)
end

local ORIGIN = {x = 0, y = 0, z = 0}

-- A picture of another size is another picture, so after a resize the board's look as saved is taken afresh. What was
-- changed before the resize then counts as the level's look. The world is centred on the screen, so the pixel of its
-- origin moves with any change of the screen's size.
local function FollowResize(self)
    local middle = Pebla.WorldToScreenPoint(ORIGIN)
    if middle and (middle.x ~= self.middleX or middle.y ~= self.middleY) then
        if self.middleX and (self.saved or self.settling) then
            Settle(self, SETTLE_SECONDS)
        end
        self.middleX, self.middleY = middle.x, middle.y
    end
end

local function IsUnsaved(self)
    return self.saved ~= nil and Look(self) ~= self.saved
end

-- Does what would throw the changes away only once the author has agreed.
local function Guard(self, action)
    if IsUnsaved(self) then
        screens.ShowDialog("Unsaved", action)
    else
        action()
    end
end

-- False when the package has no words for that level. One that has words but is not made yet gets a first layout.
local function Draw(self, newChapterIndex, newIndex, settleDelay)
    levels.Select(levels.chapters[newChapterIndex])
    self.failure = "creator_no_layout"
    if not pcall(WordCreator.LoadLevelDraw, newIndex) then
        return false
    end
    chapterIndex, index = newChapterIndex, newIndex
    Refresh(self)
    Settle(self, settleDelay or 0)
    return true
end

-- The host makes the colour board afresh with each creator, with no colour chosen.
local function RememberColor(self)
    colorIndex = nil
    for i = 0, self.u_colors.GO_childCount - 1 do
        if self.u_colors:GO_GetComponent("UIToggle", i):GetChecked() then
            colorIndex = i
        end
    end
end

local function RestoreColor(self)
    if colorIndex and colorIndex < self.u_colors.GO_childCount then
        self.u_colors:GO_GetComponent("UIToggle", colorIndex):SetChecked(true)
    end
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

-- Where each letter of the board is, in any order of the words.
local function Layout(self)
    local words, letters = self.u_board:GO_Find("Words"), {}
    for w = 0, words.GO_childCount - 1 do
        local word = words:GO_GetChild(w)
        local wordX, wordY = word:GO_GetPosition()
        for l = 0, word.GO_childCount - 1 do
            local letter = word:GO_GetChild(l)
            local x, y = letter:GO_GetPosition()
            local name = letter:GO_GetFontString("TEXT").text
            letters[#letters + 1] = string.format("%s@%.0f,%.0f", name, wordX + x, wordY + y)
        end
    end
    table.sort(letters)
    return table.concat(letters, " ")
end

-- Each draw is random, and may well be the layout that was there. When a few in a row are, there is likely no other.
-- A draw shows the words unpainted, so a level that was shown as saved is then shown so again.
local function Shuffle(self)
    self.failure = "creator_no_layout"
    local before, wasSaved = Layout(self), not IsUnsaved(self)
    for _ = 1, SHUFFLE_TRIES do
        WordCreator.LoadRandomDraw(index)
        if Layout(self) ~= before then
            return
        end
    end
    if wasSaved then
        Morvid.PCall(WordCreator.LoadLevelDraw, index)
    end
    Notify(self, "creator_one_layout")
end

-- The difficulties on which the level just saved gets stuck, which the board tells only by refusing to deal it. Dealing
-- leaves the board's grid as the play board needs it, so the creator's grid is laid out again.
local function FindStuck(self)
    self.stuck = levels.StuckDifficulties(self.gameObject, levels.chapters[chapterIndex], index)
    WordCreator.ShowCrossBoard()
    if #self.stuck > 0 then
        local names = {}
        for _, difficulty in ipairs(self.stuck) do
            names[#names + 1] = text.Get(DIFFICULTIES[difficulty])
        end
        Notify(self, "creator_stuck", table.concat(names, " / "))
    end
end

-- The cut numbers the pieces from colour 1 on in the order of their colours, so the board is shown again as it was
-- saved.
local function Save(self)
    self.failure, self.isCut, self.stuck = "creator_uncut", false, nil
    if not Morvid.PCall(WordCreator.ClickCutup, index) then
        Notify(self, "creator_unsaved")
        return false
    end
    if self.isCut then
        Morvid.PCall(FindStuck, self)
        Morvid.PCall(WordCreator.LoadLevelDraw, index)
    end
    return self.isCut
end

-- A level that gets stuck on the player's difficulty stays here, where the notice says so.
local function Try(self)
    if Save(self) then
        for _, difficulty in ipairs(self.stuck or {}) do
            if difficulty == game.save.data.difficulty then
                return
            end
        end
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
        Settle(self, 0)
        Notify(self, "creator_saved")
    elseif event == "PELDRAM_CREATELEVEL_FAILED" then
        Notify(self, self.failure)
    else
        RememberColor(self)
        screens.Show("Play", {chapter = levels.chapters[chapterIndex], index = levelIndex}, true)
    end
end

function Back(self)
    Guard(self, function()
        RememberColor(self)
        screens.LoadScene("main", "Home")
    end)
end

-- A landscape window shrinks the header's help and the keep counts' label to a few pixels, so where the margin beside
-- the board is wide enough the help moves there, as large as the margin allows, and the label goes beside the keep
-- counts at the same size. The side's sticker follows the window's edge.
local function PlaceHelp(self)
    local boardHalf = BOARD_HALF * self.u_board:GO_GetScale()
    local margin = -self.u_side:GO_GetPosition() - boardHalf
    local scale = math.min(margin / SIDE_HELP, 1.5)
    local isBeside = scale >= 1
    self.u_help:SetVisible(not isBeside)
    self.u_sideHelp:SetVisible(isBeside)
    self.u_keep:SetVisible(not isBeside)
    self.u_keepBeside:SetVisible(isBeside)
    if isBeside then
        self.u_side:GO_Find("Help"):GO_SetScale(scale, scale)
        local _, keepCountsY = self.u_keepCounts:GO_GetPosition()
        self.u_keepBeside:SetPosition(boardHalf + KEEP_GAP, keepCountsY)
        self.gameObject:GO_Find("KeepBeside"):GO_SetScale(scale, scale)
    end
end

-- A trial that could not be played comes back with a notice.
function Open(self, notice)
    -- A level saved here may be one that the list took as not ready, or the other way round.
    levels.Forget()
    local creator = self.gameObject:GO_AddChild("addons/lanterns/CreatorBoard")
    self.u_board, self.u_surface = creator:GO_Find("Board"), creator:GO_Find("Board/Surface")
    self.u_keepCounts, self.u_colors = creator:GO_Find("KeepCounts"), creator:GO_Find("Colors")
    RestoreColor(self)
    self.gameObject.GO_onUpdate = function()
        PlaceHelp(self)
        FollowResize(self)
    end
    -- By the next frame the grid has been fitted to the screen.
    lua_core.After(self.gameObject, 0, function()
        WordCreator.ShowCrossBoard()
        Draw(self, chapterIndex, index, SCENE_FADE_SECONDS)
        if notice then
            Notify(self, notice)
        end
    end)

    widgets.OnClick(self.u_back, Back, self)
    widgets.OnClick(self.u_previous, Guard, self, function()
        Previous(self)
    end)
    widgets.OnClick(self.u_following, Guard, self, function()
        Following(self)
    end)
    widgets.OnClick(self.u_shuffle, Shuffle, self)
    widgets.OnClick(self.u_save, Save, self)
    widgets.OnClick(self.u_try, Try, self)
end

function Refresh(self)
    self.u_title.text = text.Get(levels.chapters[chapterIndex].title) .. " " .. index
    local help = self.notice and text.Get(self.notice.key, unpack(self.notice.values)) or text.Get("creator_help")
    self.u_help.text = help
    -- The column wraps by itself. A break after a letter or a stop becomes a space; after Chinese, nothing.
    self.u_sideHelp.text = help:gsub("([%w%p])\n", "%1 "):gsub("\n", "")
    for _, label in ipairs({self.u_help, self.u_sideHelp}) do
        label:SetTextColor(self.notice and widgets.INK or widgets.PLUM)
    end
    self.u_keep.text = text.Get("keep")
    self.u_keepBeside.text = self.u_keep.text
    widgets.SetCaption(self.u_shuffle, "shuffle")
    widgets.SetCaption(self.u_save, "save")
    widgets.SetCaption(self.u_try, "try")
end
