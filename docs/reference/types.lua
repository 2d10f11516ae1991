---@meta
-- The shapes of values that cross between scripts and the host.

---A missing part reads as 0.
---@class Vector3
---@field x? number
---@field y? number
---@field z? number

---@class Vector2
---@field x number
---@field y number

---Each part is from 0 to 1. A missing one reads as 0, and a missing alpha as 1.
---@class Color
---@field r? number
---@field g? number
---@field b? number
---@field a? number

---A read-only list of the host's. It counts from 0, and an index beyond its end is an error.
---@class HostArray<T>: { [integer]: T, Length: integer }

---@alias ByteArray HostArray<integer>

---An object of the engine. A script does not keep it alive, and two handles to one object are not equal: ask
---`Morvid.Check` whether it still exists.
---@alias Object CorvaneEngine.Object

---Wherever one is expected, any of its components will do.
---@alias GameObject CorvaneEngine.GameObject

---What a module's functions get as `self`. It also has the template's variables, whose names begin with "u_".
---@class SelfTable
---@field gameObject GameObject
---@field Component LuaCSFrame|ScrollSurface|Object

---A child by its index from 0, or a descendant by its path. A path names children only: "", "." and ".." find none.
---@alias Child integer|string

---In any letter case, or by its number ("1" is "Linear", and so on down). Left out, each function has a curve of its
---own; a curve that is passed must be named, so nil or a flag is an error as an unknown name is.
---@alias Ease
---| "Linear"
---| "InSine" | "OutSine" | "InOutSine"
---| "InQuad" | "OutQuad" | "InOutQuad"
---| "InCubic" | "OutCubic" | "InOutCubic"
---| "InQuart" | "OutQuart" | "InOutQuart"
---| "InQuint" | "OutQuint" | "InOutQuint"
---| "InExpo" | "OutExpo" | "InOutExpo"
---| "InCirc" | "OutCirc" | "InOutCirc"
---| "InElastic" | "OutElastic" | "InOutElastic"
---| "InBack" | "OutBack" | "InOutBack"
---| "InBounce" | "OutBounce" | "InOutBounce"
---| "Flash" | "InFlash" | "OutFlash" | "InOutFlash"

---A name as it is written, or its number as digits: "0" is "OnClick" and "8" is "OnDrag". Anything else is an error,
---blanks around a name and lists of names included. A number that none of these has binds nothing.
---@alias Handler
---| "OnClick" # (object)
---| "OnPointerDown" # (object, pressed), on press and on release
---| "OnSelect" # (object, selected)
---| "OnDragStart" # (object)
---| "OnDrag" # (object, dx, dy)
---| "OnDragStop" # (object)
---| "OnDragDropStart" # (object); binding it makes the object draggable
---| "OnDragDropRelease" # (object, the object under the pointer); likewise
---| "OnTooltip" # (object, show)

---From the back to the front.
---@alias FrameStrata "BACKGROUND"|"LOW"|"MEDIUM"|"HIGH"|"DIALOG"|"FULLSCREEN"
