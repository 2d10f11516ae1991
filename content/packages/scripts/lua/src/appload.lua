-- The scripts' share of start-up. The host calls Load once, and then the ticker in every frame until it returns true.

-- The assets that must be in memory before the first scene.
local PRELOAD = {}

function Load()
    Morvid.PoolManager_LoadData()
    local count = Morvid.AppLoad_PostRequest(PRELOAD)
    Morvid.AppLoad_SetTicker(function()
        return Morvid.AppLoad_WaitRequest(count) and Morvid.MB.LoadCheck()
    end)
end
