-- Which frames are open: one screen, and at most one dialog over it.
--
-- The frame N is the template "frames/N" with the module "frames.N". Beside what the host calls, that module has:
--   Open(self, ...)  with the arguments given to Show or ShowDialog
--   Refresh(self)    after Open, and whenever the save or the language has changed
--   Back(self)       for the Escape key
-- A mistake in one of them is logged with its traceback and stops only that one: the frame still gets its texts when
-- Open fails, and the screen when the dialog's Refresh does.

local FADE_SECONDS = 0.2

local screen, dialog, firstScreen

local function Create(name, strata, ...)
    local frame
    Morvid.LoadAsset("frames/" .. name, function(template)
        frame = Pebla.CreateFrame(name, template)
    end)
    if strata then
        frame.Component:SetFrameStrata(strata)
    end
    frame.Component:Show()
    frame.gameObject:GO_TweenVexaFade(0, 1, FADE_SECONDS, "OutQuad")
    Morvid.PCall(frames[name].Open, frame, ...)
    Morvid.PCall(frames[name].Refresh, frame)
    Morvid.LogNote("{0} is open", name)
end

function CloseDialog()
    if dialog then
        Pebla.DestroyFrame(dialog)
        dialog = nil
    end
end

function ShowDialog(name, ...)
    CloseDialog()
    dialog = name
    Create(name, "DIALOG", ...)
    game.widgets.Pop(Pebla[name].u_card, 0.85)
end

function Show(name, ...)
    CloseDialog()
    if screen then
        Pebla.DestroyFrame(screen)
    end
    screen = name
    Create(name, nil, ...)
end

-- The frames go with their scene. The new scene's glue frame then calls ShowFirst.
function LoadScene(id, name)
    if not Morvid.SceneLoad_IsLoading() then
        firstScreen = name
        Morvid.LoadScene(id, screen ~= nil)
    end
end

function ShowFirst()
    screen, dialog = nil, nil
    Show(firstScreen)
end

function Refresh()
    for _, name in pairs({screen, dialog}) do
        Morvid.PCall(frames[name].Refresh, Pebla[name])
    end
end

function Back()
    local name = dialog or screen
    if frames[name].Back then
        frames[name].Back(Pebla[name])
    end
end
