-- The dialog after a level.

local screens, text, widgets = game.screens, game.text, game.widgets

local SPARKS, GRAVITY, TURN_EVERY_FRAME = 28, 880, 4

local function ThrowSpark(parent, index)
    local spark = parent:GO_AddChild("parts/Spark")
    local angle, speed, size = math.pi * index / (SPARKS + 1), 320 + index * 97 % 380, 0.4 + index % 4 * 0.2
    spark:GO_SetScale(size, size)
    spark:GO_TweenVexaRotate(TURN_EVERY_FRAME, math.cos(angle) * -300)
    lua_core.Animate(spark, function(seconds)
        local height = 350 + (math.sin(angle) * speed - GRAVITY * seconds / 2) * seconds
        spark:GO_SetPosition(math.cos(angle) * speed * seconds, height)
        spark.GO_active = height > -1500
    end)
end

function Back(self)
    screens.Show(self.result.isTrial and "Creator" or "Levels")
end

-- `result` is {level, isTrial, from, prize, picture}; `from` is where Back goes from the level, and from the next one.
function Open(self, result)
    self.result = result
    self.isUnsaved = game.save.TakeFailure()
    self.following = not result.isTrial and game.levels.Beside(result.level, 1)
    self.u_photo:GO_GetComponent("VexaHttpTexture"):SetHttpTexture(result.picture)
    self.u_prize.GO_active = result.prize > 0
    self.u_prize:GO_GetFontString("Amount").text = "+" .. result.prize

    game.sound.Play("cleared")
    self.u_rays:GO_TweenVexaRotate(TURN_EVERY_FRAME, -8)
    for index = 1, self.u_stars.GO_childCount do
        widgets.Pop(self.u_stars:GO_GetChild(index - 1), 0, 0.14 * index)
    end
    for index = 1, SPARKS do
        ThrowSpark(self.u_sparks, index)
    end

    widgets.OnClick(self.u_levels, Back, self)
    if self.following then
        widgets.OnClick(self.u_next, screens.Show, "Play", self.following, false, result.from)
    else
        widgets.OnClick(self.u_next, screens.Show, result.isTrial and "Creator" or "Home")
    end
end

function Refresh(self)
    local level, isTrial = self.result.level, self.result.isTrial
    self.u_card:GO_GetFontString("Title").text = text.Get((self.following or isTrial) and "cleared" or "cleared_all")
    self.u_note.text = self.isUnsaved and text.Get("progress_unsaved") or text.Theme(level)
    widgets.SetCaption(self.u_next, self.following and "next" or isTrial and "edit" or "home")
end
