-- The dialog that asks before the level creator throws away changes that are not saved. Escape, the veil and "Keep
-- editing" keep them; "Leave" goes on with what the creator was about to do.

local text, widgets = game.text, game.widgets

Back = game.screens.CloseDialog

function Open(self, leave)
    widgets.OnClick(self.u_stay, Back)
    widgets.OnClick(self.u_leave, function()
        Back()
        leave()
    end)
    self.u_veil:GO_SetScript("OnClick", Back)
end

function Refresh(self)
    self.u_title.text = text.Get("unsaved")
    self.u_note.text = text.Get("unsaved_note")
    widgets.SetCaption(self.u_stay, "edit")
    widgets.SetCaption(self.u_leave, "leave")
end
