-- Gold: what a hint costs, and the rewarded video that gives more.

local VIDEO_PRIZE, HINT_PRICE = 504, 507
local REWARDED = 2
local FREE, LOADING, READY, PLAYING = 0, 1, 2, 3

local videoStatus = FREE

function HintPrice()
    return lua_core.GetDefine(HINT_PRICE)
end

function VideoPrize()
    return lua_core.GetDefine(VIDEO_PRIZE)
end

function Add(amount)
    game.sound.Play("coin")
    game.save.Set({gold = game.save.data.gold + amount})
end

local function SetVideoStatus(status)
    videoStatus = status
    Morvid.AdMobSetStatus(REWARDED, status)
end

-- A load that has failed is only tried again when this is next called.
function RequestVideo()
    if videoStatus == FREE then
        SetVideoStatus(LOADING)
        Morvid.AdMobRequestRewardBasedVideo()
    end
end

local function OnAdStatus(kind, status, reward)
    if kind ~= REWARDED then
        return
    end
    local hasEnded = videoStatus == PLAYING and status == FREE
    videoStatus = status
    if hasEnded then
        Morvid.AdMobClearReward()
        RequestVideo()
        if reward > 0 then
            Add(VideoPrize())
        end
    end
    Pebla.SendVexaEvent("GAME_CHANGED")
end

function LoadVideo()
    Morvid.AdMobInstall(OnAdStatus)
    Morvid.AdMobReset("sample-app", "sample-banner", "sample-interstitial", "sample-rewarded", 0)
    RequestVideo()
end

function HasVideo()
    return videoStatus ~= FREE
end

function WatchVideo()
    if videoStatus == READY then
        SetVideoStatus(PLAYING)
        Morvid.AdMobShowRewardBasedVideo()
    end
    RequestVideo()
end
