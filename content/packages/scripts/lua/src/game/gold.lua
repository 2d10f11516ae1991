-- Gold: what a hint costs, and the rewarded video that gives more.

local VIDEO_PRIZE, HINT_PRICE = 504, 507
local REWARDED = 2
local FREE, LOADING, READY, PLAYING = 0, 1, 2, 3

-- The host's stand-in for the ad network shows nothing and is done in a tenth of a second. So that a player sees that
-- something played, the sample shows a sign of its own for at least this long, and pays when the sign goes.
local SIGN_SECONDS = 1.5

local videoStatus = FREE
-- While a video plays: when the sign may go, whether the video has ended, and the prize that it earned.
local sign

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
        sign.hasEnded, sign.prize = true, reward > 0 and VideoPrize() or 0
    end
    Pebla.SendVexaEvent("GAME_CHANGED")
end

local function ShowSign()
    sign = {due = Morvid.GetTickCount() + SIGN_SECONDS * 1000}
    lua_core.EveryFrame("VideoSign", function()
        if not sign.hasEnded or Morvid.GetTickCount() < sign.due then
            return true
        end
        local prize = sign.prize
        sign = nil
        if prize > 0 then
            Add(prize)
        else
            Pebla.SendVexaEvent("GAME_CHANGED")
        end
    end)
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

function IsPlaying()
    return sign ~= nil
end

function WatchVideo()
    if videoStatus == READY then
        SetVideoStatus(PLAYING)
        Morvid.AdMobShowRewardBasedVideo()
        ShowSign()
    end
    RequestVideo()
end
