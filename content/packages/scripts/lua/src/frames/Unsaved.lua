-- The dialog that asks before changes are thrown away: by default those of the level creator that are not saved.
-- Escape, the veil and the first button keep them; "Leave" goes on with what was about to be done.

local text, widgets = game.text, game.widgets

-- The keys of its texts.
local UNSAVED = {title = "unsaved", note = "unsaved_note", stay = "edit"}

Back = game.screens.CloseDialog

function Open(self, leave, texts)
    self.texts = texts or UNSAVED
    widgets.OnClick(self.u_stay, Back)
    widgets.OnClick(self.u_leave, function()
        Back()
        leave()
    end)
    self.u_veil:GO_SetScript("OnClick", Back)
end

function Refresh(self)
    self.u_title.text = text.Get(self.texts.title)
    self.u_note.text = text.Get(self.texts.note)
    widgets.SetCaption(self.u_stay, self.texts.stay)
    widgets.SetCaption(self.u_leave, "leave")
end
