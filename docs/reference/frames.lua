---@meta
-- Frames, which are screens and dialogs with a script module, and the table Pebla.

---The UI functions. It also holds the self table of each frame that `CreateFrame` has made, under its name.
---@class Pebla
Pebla = {}

---The frame of that name, made from the template if there is none yet. Anything but a text, a number too, makes a
---nameless frame, which has no entry in Pebla. A frame that the new frame's `OnLoad` makes under the same name goes on
---running and hearing its events, but the name and the entry in Pebla pass to the new frame.
---@param frame string
---@param prefab GameObject
---@return SelfTable?
function Pebla.CreateFrame(frame, prefab) end

---Destroys the frame of that name. Anything but a text, a number too, destroys nothing.
---@param frame string
function Pebla.DestroyFrame(frame) end

---The canvas that frames are put on.
---@return GameObject?
function Pebla.GetVexaParent() end

---Calls `OnEvent` of every frame that has registered for the event.
---@param event string
function Pebla.SendVexaEvent(event) end

---Where a point is on the screen, in pixels from the bottom left.
---@param point Vector3
---@return Vector3?
function Pebla.WorldToScreenPoint(point) end

---Where a pixel is in the world.
---@param point Vector3
---@return Vector3?
function Pebla.ScreenToWorldPoint(point) end

---Inside a pointer handler, where the pointer is on the screen.
---@return Vector2?
function Pebla.GetTouchPos() end

---Inside a pointer handler, where the pointer was before.
---@return Vector2?
function Pebla.GetLastTouchPos() end

---The same as `object:GO_SetSortedBehavior(widget, ...)`.
---@param object GameObject
---@param widget GameObject
---@param adjust? integer
---@param adjustWhenLateUpdate? boolean
---@param fixedRQ? integer
---@param particleLayer? integer
---@param includedChildren? boolean
function Pebla.SetSortedBehavior(object, widget, adjust, adjustWhenLateUpdate, fixedRQ, particleLayer, includedChildren) end

---Saves a picture of an object's area as PNG, or JPEG for a path ending in "jpg". `isolate` draws only its panel.
---@param object GameObject
---@param path string
---@param withAlpha? boolean
---@param isolate? boolean
---@param camera? Object
---@return integer? width
---@return integer? height
function Pebla.ScreenSnapshot(object, path, withAlpha, isolate, camera) end

---A frame's component: `self.Component` in its module.
---@class LuaCSFrame
LuaCSFrame = {}

---The frame's name.
---@return string
function LuaCSFrame:GetName() end

---Has the module's `OnEvent(self, event, ...)` called for the event.
---@param event string
function LuaCSFrame:RegisterEvent(event) end

---Undoes `RegisterEvent`.
---@param event string
function LuaCSFrame:UnregisterEvent(event) end

---Brings it into view, that far from the canvas.
---@param distance? number
function LuaCSFrame:Show(distance) end

---Moves it out of view. It keeps running and getting events.
function LuaCSFrame:Hide() end

---Whether it is in view.
---@return boolean
function LuaCSFrame:IsShown() end

---Its layer; "0" until one is set.
---@return FrameStrata|"0"
function LuaCSFrame:GetFrameStrata() end

---Puts it on a layer.
---@param strata FrameStrata
function LuaCSFrame:SetFrameStrata(strata) end

---Its order within its layer.
---@return integer
function LuaCSFrame:GetFrameLevel() end

---Sets its order within its layer.
---@param level integer
function LuaCSFrame:SetFrameLevel(level) end
