---@meta
-- Morvid: ads, consent, analytics and the developer console.

---@alias AdType
---| 0 # banner
---| 1 # interstitial
---| 2 # rewarded video

---@alias AdStatus
---| 0 # free
---| 1 # loading
---| 2 # ready to show
---| 3 # showing

---Sets the function that hears of changes of status. Before this or `AdMobReset`, the other calls do nothing.
---@param callback? fun(adType: AdType, status: AdStatus, reward: integer)
function Morvid.AdMobInstall(callback) end

---Starts the ad network with the game's ids.
---@param appId string
---@param bannerId string
---@param interstitialId string
---@param rewardId string
---@param testMode integer
function Morvid.AdMobReset(appId, bannerId, interstitialId, rewardId, testMode) end

---Asks for a banner.
function Morvid.AdMobRequestBanner() end

---Asks for an interstitial.
function Morvid.AdMobRequestInterstitial() end

---Asks for a rewarded video.
function Morvid.AdMobRequestRewardBasedVideo() end

---Shows the banner.
function Morvid.AdMobShowBanner() end

---Takes the banner away.
function Morvid.AdMobCloseBanner() end

---Shows the interstitial.
function Morvid.AdMobShowInterstitial() end

---Shows the rewarded video.
function Morvid.AdMobShowRewardBasedVideo() end

---Sets a status. The host itself only sets 0 and 2.
---@param adType AdType
---@param status AdStatus
function Morvid.AdMobSetStatus(adType, status) end

---Forgets the last reward, once it has been paid.
function Morvid.AdMobClearReward() end

---The ad manager's scene object.
---@return GameObject?
function Morvid.AdMobGetInstance() end

---Always 1.
---@return integer
function Morvid.AdMobStatic() end

---Shows the consent form.
function Morvid.OpenGDPR() end

---Sends an analytics event whose parameters are the members of a JSON object.
---@param event string
---@param json string
function Morvid.Firebase_LogEvent(event, json) end

---Sends the level-up event.
---@param level integer|string
---@param character string
function Morvid.FirebaseEventLevelUp(level, character) end

---Starts the console client, once, with the configured address.
function Morvid.GMLoad() end

---Connects the console client to an IP address, or disconnects it.
---@param disconnect boolean
---@param address? string
function Morvid.GMReconnect(disconnect, address) end

---Whether the console client is connected.
---@return boolean
function Morvid.GetGMConnected() end

---A value of the console's configuration; nil when it is missing or empty.
---@param name string
---@return string?
function Morvid.GetGMConfig(name) end

---Stores a value of the console's configuration, or removes it.
---@param name string
---@param value? string
function Morvid.SetGMConfig(name, value) end
