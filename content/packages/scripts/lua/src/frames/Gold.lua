-- The dialog that offers gold for a video.

local gold, text, widgets = game.gold, game.text, game.widgets

Back = game.screens.CloseDialog

function Open(self)
    gold.RequestVideo()
    widgets.OnClick(self.u_watch, gold.WatchVideo)
    widgets.OnClick(self.u_close, Back)
    self.u_veil:GO_SetScript("OnClick", Back)
end

function Refresh(self)
    local balance = game.save.data.gold
    if balance > (self.balance or balance) then
        widgets.Pop(self.u_card:GO_Find("Heap"), 1.3)
    end
    self.balance = balance
    self.u_balance.text = balance
    self.u_card:GO_GetFontString("Title").text = text.Get("gold")
    self.u_note.text = text.Get("gold_note", gold.HintPrice())
    self.u_watch:GetFontString("Prize").text = "+" .. gold.VideoPrize()
    widgets.SetCaption(self.u_watch, gold.HasVideo() and "watch" or "no_video")
    self.u_playing.text = text.Get("video_playing")
    if gold.IsPlaying() and not self.u_video.GO_active then
        widgets.Pop(self.u_video:GO_Find("Icon"), 0.6)
    end
    self.u_video.GO_active = gold.IsPlaying()
end
