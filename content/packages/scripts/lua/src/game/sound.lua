-- The screens' sounds, by their ids in the table "sound_list". The board plays its own.

local SOUNDS = {click = 601, coin = 602, cleared = 603}
local MUSIC = 701

local music = 0

function Play(name)
    Morvid.Game_PlaySound(SOUNDS[name])
end

-- Loading a scene stops the music, but not music that is waiting to be switched on.
function StartMusic()
    Morvid.Game_StopMusic(music)
    music = Morvid.Game_PlayMusic(MUSIC, true)
end
