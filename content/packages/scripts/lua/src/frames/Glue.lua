-- The host opens this frame in every scene. It passes on the events that concern whichever screen is open.

function OnLoad(self)
    self.Component:RegisterEvent("SCENE_ACCOUNT_LOGIN")
    self.Component:RegisterEvent("PELDRAM_GAMEQUIT")
    self.Component:RegisterEvent("GAME_CHANGED")
end

function OnEvent(self, event)
    if event == "SCENE_ACCOUNT_LOGIN" then
        game.sound.StartMusic()
        game.screens.ShowFirst()
    elseif event == "GAME_CHANGED" then
        game.screens.Refresh()
    else
        -- The event comes in every frame while the key is held.
        local frame = Morvid.GetUpdateTickCount()
        if self.heldIn ~= frame - 1 then
            game.screens.Back()
        end
        self.heldIn = frame
    end
end
