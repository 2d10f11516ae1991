---@meta
-- Morvid.CONST: facts about the application and the device, and the settings that scripts may change.

---The values are read once, when the scripts start. What cannot be found out is 0 or empty.
---@class Morvid.CONST
---@field dataPath string The data folder, ending in "/".
---@field platform string "Android".
---@field appSign string The build's sign, which chooses its routes.
---@field appMaker string The maker's tag.
---@field GameUseful string "Recording".
---@field ScreenWidth integer In pixels.
---@field ScreenHeight integer In pixels.
---@field ScreenDpi string Dots per inch, as text.
---@field deviceName string The name that the user sees.
---@field deviceType integer 0 unknown, 1 handheld, 2 console, 3 desktop.
---@field DeviceId string The device's unique identifier.
---@field GLID integer The graphics device's identifier.
---@field GLName string The graphics device's name.
---@field GLType integer 0 for the software rasterizer, 1 for OpenGL.
---@field GLVendor string The graphics vendor's name.
---@field GLVendorID integer The graphics vendor's identifier.
---@field GLVersion string The version of the graphics interface.
---@field GLMemorySize integer Graphics memory in megabytes.
---@field GLMultiThreaded boolean Whether more than one thread draws.
---@field GLShaderLevel integer The shader capability level.
---@field maxTextureSize integer The longest side of a texture, in pixels.
---@field SystemSoftware string The operating system and its version.
---@field ProcessorCount integer The number of cores.
---@field ProcessorFrequency integer In megahertz.
---@field ProcessorType string The processor's name.
---@field MemorySize integer System memory in megabytes.
Morvid.CONST = {}

---The switch that turns ads off.
---@return integer
function Morvid.CONST.GetNoADS() end

---Sets the switch that turns ads off.
---@param value integer
function Morvid.CONST.SetNoADS(value) end

---The switch for test ads.
---@return integer
function Morvid.CONST.GetTestADS() end

---While this is not 0, ads are requested with the test ids.
---@param value integer
function Morvid.CONST.SetTestADS(value) end

---1 once the consent check has placed the player in the European Economic Area.
---@return integer
function Morvid.CONST.GetIsEEA() end

---Always 0.
---@return integer
function Morvid.CONST.GetIsEditor() end

---The frame rate that is asked for.
---@return integer
function Morvid.CONST.GetFPS() end

---Stores the frame rate, which takes effect when the application next applies it.
---@param value integer
function Morvid.CONST.SetFPS(value) end

---Switches the language zone, such as "en_us".
---@param zone string
function Morvid.CONST.SetL10nName(zone) end

---The option server's address, or nil when a script has set none.
---@return string?
function Morvid.CONST.GetOptIP() end

---Sets the option server's address. A value that is neither a string nor a number sets none.
---@param address string?
function Morvid.CONST.SetOptIP(address) end

---The scripts' own switch for music.
---@return integer
function Morvid.CONST.GetSwitchMusic() end

---Music can be started only while this is 1 or more.
---@param value integer
function Morvid.CONST.SetSwitchMusic(value) end

---Sets the touch area of a piece's cell, as "width*height". A part that is no decimal number ("inf" and "nan" are none)
---counts as 0.
---@param size string
function Morvid.CONST.SetLetterBoxSize(size) end

---Overrides the gold that a new player has.
---@param value integer
function Morvid.CONST.SetGoldInit(value) end

---Overrides the daily gold.
---@param value integer
function Morvid.CONST.SetGoldDaily(value) end

---Overrides the gold for watching an ad.
---@param value integer
function Morvid.CONST.SetGoldAds(value) end

---Overrides how far a picked piece is lifted above the finger.
---@param value integer
function Morvid.CONST.SetTapOffset(value) end

---The drag force.
---@return integer
function Morvid.CONST.GetDragForce() end

---Overrides the drag force.
---@param value integer
function Morvid.CONST.SetDragForce(value) end

---A text of this build's route configuration; nil when it has none.
---@param key string
---@return string?
function Morvid.CONST.GetPrivacyUrl(key) end

---As a metamethod: where the metatable holds a pair {getter, setter} under the key, gives getter(owner).
---@param owner table
---@param key any
---@return any
function Morvid.CONST.__index(owner, key) end

---As a metamethod: calls that pair's setter(owner, key, value). Any other write is logged and dropped.
---@param owner table
---@param key any
---@param value any
function Morvid.CONST.__newindex(owner, key, value) end
