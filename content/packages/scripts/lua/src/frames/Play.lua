-- A level in play. The host plays the board; this frame deals the level, sells hints and celebrates the end.

local gold, screens, text, widgets = game.gold, game.screens, game.text, game.widgets

local FADE_IN_SECONDS, LOOKING_SECONDS, READING_SECONDS, CENTERING_SECONDS = 0.6, 0.4, 0.3, 0.5
-- The toolkit's pair of clicks, in milliseconds, and a wait in seconds that outlasts the board's own slides: after a
-- double click, and to the pieces that it deals.
local DOUBLE_CLICK_MS, SETTLED_SECONDS = 350, 0.35
-- What the dialog that asks before leaving says.
local LEAVING = {title = "leave_level", note = "leave_level_note", stay = "keep_playing"}

local function Deal(self)
    local level = self.level
    local isTutorial = not self.isTrial and not game.levels.IsCleared(level)
        and WordPuzzle.GetIsTutoLevel(level.chapter.package, level.index)
    game.levels.Select(level.chapter)
    WordPuzzle.CrossFitCount(game.save.data.difficulty)
    -- The creator saves levels with letters of no colour, whose pieces the board will not deal. A trial goes back to
    -- the creator, which says how to mend that; in the game, the list took the level as ready, so the screen says why
    -- it is not.
    self.isTutorial = isTutorial
    local isDealt, failure = pcall(WordPuzzle.LoadLevel, level.index, isTutorial)
    if not isDealt then
        -- A refused level leaves the board as it was, and a board from the pool may still hold the pieces of the last
        -- level that the level check dealt.
        WordPuzzle.ClearCrossBoard()
        game.levels.Refuse(level, failure)
        Morvid.LogError("Level {0} of {1} cannot be played: {2}", level.index, level.chapter.package, level.failure)
        if self.isTrial then
            screens.Show("Creator", "creator_unpainted")
        else
            self.isRefused = true
            Refresh(self)
        end
        return false
    end
    level.failure = nil
    self.isPlaying, self.hintedLayout = true, nil
    -- Until this changes, leaving loses nothing.
    self.dealtLayout = game.board.Layout(self.board)
    Morvid.LogNote("Playing level {0} of {1}", level.index, level.chapter.package)
    return true
end

-- The board lights the first word that lies whole on it, so until a piece moves a hint would light the same word again:
-- that is free. A hint that lights nothing costs nothing either; the board answers 1 then too, so the glow tells.
local function BuyHint(self)
    if not self.isPlaying then
        return
    end
    local layout = game.board.Layout(self.board)
    if layout == self.hintedLayout then
        WordPuzzle.ClickUseHint()
    elseif game.save.data.gold < gold.HintPrice() then
        screens.ShowDialog("Gold")
    elseif WordPuzzle.ClickUseHint() == 1 and game.board.Glows(self.board) then
        gold.Add(-gold.HintPrice())
        self.hintedLayout = layout
    end
end

-- The board stops the tutorial's hand whenever a piece is taken up; until the word is solved, it shows the way again
-- once the pieces are still. Once it is solved, the board no longer runs the tutorial, and this shows nothing.
local function ShowTheWay(self, seconds)
    if self.isTutorial then
        lua_core.After(self.gameObject, seconds, function()
            if self.isPlaying and self.board:GO_Find("DragRoot").GO_childCount == 0 then
                WordPuzzle.StartTuto(self.level.index)
            end
        end)
    end
end

-- A piece may be let go over the header or the footer, where the board goes on out of sight. Then the board slides so
-- that all the letters are in sight, or at least those of that piece.
local function AfterDrop(self, letters)
    local seconds = 0
    if not game.board.IsInView(self.board, letters) then
        local all = game.board.Letters(self.board)
        seconds = game.board.BringIntoView(self.board, game.board.Fits(self.board, all) and all or letters)
    end
    ShowTheWay(self, math.max(seconds, SETTLED_SECONDS))
end

-- Notices when the piece in the player's hand is let go, and which letters it had.
local function WatchHand(self)
    local hand, held = self.board:GO_Find("DragRoot"), nil
    self.gameObject.GO_onUpdate = function()
        if hand.GO_childCount > 0 then
            local piece = hand:GO_GetChild(0)
            held = held or {}
            for l = 0, piece.GO_childCount - 1 do
                held[l + 1] = piece:GO_GetChild(l)
            end
        elseif held then
            local letters = held
            held = nil
            if self.isPlaying then
                AfterDrop(self, letters)
            end
        end
    end
end

-- New pieces may land beyond the edge of the screen. An arrow points to them, and the tip says how to get there; where
-- the board is locked, as while the tutorial's hand shows the way, only the arrow can.
local function PointToHiddenPieces(self)
    local sides = self.isPlaying and game.board.HiddenSides(self.board) or {}
    for _, side in ipairs({"left", "right", "top", "bottom"}) do
        self.u_arrows:GO_Find(side .. "/Arrow").GO_active = sides[side]
    end
    local hidden = self.board:GO_Find("Area/DragBoard").GO_active and "hidden_pieces" or "hidden_pieces_locked"
    self.u_tip.text = next(sides) and text.Get(hidden) or self.isPlaying and text.Tip(self.level) or ""
    lua_core.After(self.gameObject, LOOKING_SECONDS, function()
        PointToHiddenPieces(self)
    end)
end

-- An arrow brings the letters on its side into sight, with as many of the others as fit.
local function FollowArrow(self, side)
    if self.isPlaying then
        ShowTheWay(self, game.board.BringIntoView(self.board, game.board.Letters(self.board), side))
    end
end

-- The board's answer to a double click centres only pieces that lie above or left of the middle, and shrinks the board
-- only so far. Once it is done, the board slides to what it left out of sight.
local function FollowDoubleClicks(self)
    local lastClick = -math.huge
    self.board:GO_Find("Area/DragBoard"):GO_SetScript("OnClick", function()
        local now = Morvid.GetTickCount()
        if now - lastClick >= DOUBLE_CLICK_MS then
            lastClick = now
            return
        end
        lastClick = -math.huge
        lua_core.After(self.gameObject, SETTLED_SECONDS, function()
            if self.isPlaying then
                game.board.BringIntoView(self.board, game.board.Letters(self.board))
            end
        end)
    end)
end

-- Waits for the last word and its compliment, moves the crossword into the middle, and takes its picture.
local function Celebrate(self, prize)
    local function After(seconds, action)
        lua_core.After(self.gameObject, seconds, action)
    end
    local function TakePicture()
        local picture = game.board.TakePicture(self.board)
        screens.ShowDialog("Cleared",
            {level = self.level, isTrial = self.isTrial, from = self.from, prize = prize, picture = picture})
    end
    local function Center()
        WordPuzzle.CenteringFitBlock()
        After(CENTERING_SECONDS, TakePicture)
    end
    -- The board knows how long the word takes only after the event.
    After(0, function()
        After(WordPuzzle.ClearAnimation() + READING_SECONDS, function()
            After(WordPuzzle.FadeAnimation(), Center)
        end)
    end)
end

function OnLoad(self)
    self.Component:RegisterEvent("PELDRAM_INIT_TUTORIAL")
    self.Component:RegisterEvent("PELDRAM_PUZZLE_CLEARED")
end

function OnEvent(self, event)
    if event == "PELDRAM_INIT_TUTORIAL" then
        lua_core.After(self.gameObject, FADE_IN_SECONDS, function()
            WordPuzzle.StartTuto(self.level.index)
        end)
    elseif self.isPlaying then
        self.isPlaying = false
        Celebrate(self, self.isTrial and 0 or game.levels.Clear(self.level))
    end
end

-- Nothing of a level is kept when the player leaves it, so once a piece has moved they are asked first.
function Back(self)
    local function Leave()
        screens.Show(self.from)
    end
    if self.isPlaying and game.board.Layout(self.board) ~= self.dealtLayout then
        screens.ShowDialog("Unsaved", Leave, LEAVING)
    else
        Leave()
    end
end

-- A trial is a level that the creator has sent; it wins nothing. Back goes to `from`, the screen that the player came
-- from: the creator after a trial, and the level list unless another is named.
function Open(self, level, isTrial, from)
    self.level, self.isTrial = level, isTrial
    self.from = isTrial and "Creator" or from or "Levels"
    -- The board of the screen before, if it was this one, goes at the end of this frame and leaves the host without a
    -- board; so the new one comes in the next frame (a wait of 0 can still end in this one). Soon after, it has been
    -- fitted to the screen.
    lua_core.After(self.gameObject, 0, function()
        lua_core.After(self.gameObject, 0, function()
            self.board = self.gameObject:GO_AddChild("addons/lanterns/PlayBoard")
            lua_core.After(self.gameObject, 0, function()
                if Deal(self) then
                    PointToHiddenPieces(self)
                    WatchHand(self)
                    FollowDoubleClicks(self)
                end
            end)
        end)
    end)

    widgets.OnClick(self.u_back, Back, self)
    widgets.OnClick(self.u_settings, screens.ShowDialog, "Settings", true)
    widgets.OnClick(self.u_hint, BuyHint, self)
    for _, side in ipairs({"left", "right", "top", "bottom"}) do
        self.u_arrows:GO_Find(side .. "/Arrow"):GO_SetScript("OnClick", function()
            FollowArrow(self, side)
        end)
    end
    widgets.OpenPurse(self.u_purse)
end

function Refresh(self)
    self.u_title.text = self.isTrial and text.Get("trial") or text.Get("level", self.level.number)
    self.u_theme.text = text.Theme(self.level)
    if self.isRefused then
        self.u_tip.text = text.Failure(self.level)
    end
    self.u_hint:GetFontString("Price").text = gold.HintPrice()
    widgets.SetCaption(self.u_hint, "hint")
    widgets.RefreshPurse(self.u_purse)
end
