-- The scripts' share of start-up. The host calls Load once, and then the ticker in every frame until it returns true.

local MODULES = {"save", "text", "sound", "levels", "gold", "board", "screens", "widgets"}

-- The assets that must be in memory before the first scene.
local PRELOAD = {"ui/Skin", "frames/Home"}

local function Start()
    for _, name in ipairs(MODULES) do
        Morvid.LoadModule("game." .. name)
    end
    game.save.Load()
    game.text.Load()
    game.levels.Load()
    game.gold.LoadVideo()
    game.screens.LoadScene("main", "Home")
end

function Load()
    Morvid.PoolManager_LoadData()
    local count = Morvid.AppLoad_PostRequest(PRELOAD)
    Morvid.AppLoad_SetTicker(function()
        if not (Morvid.AppLoad_WaitRequest(count) and Morvid.MB.LoadCheck()) then
            return false
        end
        Start()
        return true
    end)
end
