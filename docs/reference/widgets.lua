---@meta
-- Texts, images and controls. A module gets them as its "u_" variables, or from `GO_GetComponent`.

---Can be shown and hidden.
---@class Showable
local Showable = {}

---Switches its object on or off. Only true and false will do.
---@param visible boolean
function Showable:SetVisible(visible) end

---Can be moved.
---@class Placeable: Showable
local Placeable = {}

---Moves its object. Without `z`, that stays.
---@param x number
---@param y number
---@param z? number
function Placeable:SetPosition(x, y, z) end

---Its object's position.
---@return number x
---@return number y
---@return number z
function Placeable:GetPosition() end

---Can be made to ignore pointers.
---@class Switchable
local Switchable = {}

---Lets the player operate it.
function Switchable:Enable() end

---Stops the player from operating it.
function Switchable:Disable() end

---Carries a number.
---@class Indexed
---@field GO_index integer Its object's number, for the scripts' own use.
local Indexed = {}

---Takes handlers for pointer events.
---@class Scriptable
local Scriptable = {}

---Sets the one function for a pointer event of its object.
---@param handler Handler
---@param callback fun(object: GameObject, ...)
function Scriptable:SetScript(handler, callback) end

---Gives nothing: handlers cannot be read back.
---@param handler Handler
function Scriptable:GetScript(handler) end

---A UILabel.
---@class FontString: Placeable
---@field text string What it shows.
---@field supportRichText boolean? Has no effect, and reads as nil.
FontString = {}

---Sets the font size.
---@param height number
function FontString:SetTextHeight(height) end

---Sets the colour.
---@param color Color
function FontString:SetTextColor(color) end

---Draws with a BitmapFont, or that of a loaded template.
---@param font Object
function FontString:SetBitmapFont(font) end

---Half its width.
---@return integer
function FontString:GetLeftPad() end

---A UISprite.
---@class TextureGraphic: Placeable, Switchable, Indexed
TextureGraphic = {}

---Shows another sprite of its atlas, at that sprite's own size if asked.
---@param sprite string
---@param pixelPerfect? boolean
function TextureGraphic:SetTexture(sprite, pixelPerfect) end

---Mirrors it: not at all, horizontally, vertically or both.
---@param flip 0|1|2|3
function TextureGraphic:SetDrawFlip(flip) end

---An image of a whole texture.
---@class Picture: Placeable
local Picture = {}

---Sets its depth, or that of a descendant's widget. A number is read as a path; any other path given that is not a
---non-empty text logs "bad arg 3, need child name." and the widget itself is meant.
---@param depth integer
---@param path? string
function Picture:SetDrawDepth(depth, path) end

---Sets its alpha.
---@param alpha number
function Picture:SetDrawAlpha(alpha) end

---Sets its width. The height follows in proportion, from then on.
---@param width integer
function Picture:SetBaseOnWidth(width) end

---Sets its height. The width follows in proportion, from then on.
---@param height integer
function Picture:SetBaseOnHeight(height) end

---An image that loads its texture when it is first drawn.
---@class VexaLazyTexture: Picture, Indexed
VexaLazyTexture = {}

---Shows another texture, at that texture's own size if asked.
---@param texture string
---@param pixelPerfect? boolean
function VexaLazyTexture:SetTexture(texture, pixelPerfect) end

---Tints it.
---@param color Color
function VexaLazyTexture:SetTextureColor(color) end

---Sets the share that a filled image shows.
---@param amount number
function VexaLazyTexture:SetFillAmount(amount) end

---Mirrors it: not at all, horizontally, vertically or both.
---@param flip 0|1|2|3
function VexaLazyTexture:SetDrawFlip(flip) end

---Draws it in grey, or in colour again.
---@param gray boolean
function VexaLazyTexture:SetGrayscale(gray) end

---Half its width.
---@return integer
function VexaLazyTexture:GetLeftPad() end

---An image of a file on the device. It downloads nothing.
---@class VexaHttpTexture: Picture
VexaHttpTexture = {}

---Shows a PNG or JPEG file, at its own size if asked.
---@param path string
---@param pixelPerfect? boolean
function VexaHttpTexture:SetHttpTexture(path, pixelPerfect) end

---Something that the player operates.
---@class Control: Showable, Switchable
local Control = {}

---The label on its object, or on a child.
---@param child? Child
---@return FontString?
function Control:GetFontString(child) end

---The sprite on its object, or on a child.
---@param child? Child
---@return TextureGraphic?
function Control:GetTexture(child) end

---A control that is pressed.
---@class Pressable: Control, Scriptable, Indexed
---@field GO_depth number? The z of its box collider's centre.
local Pressable = {}

---The lazy texture on its object, or on a child.
---@param child? Child
---@return VexaLazyTexture?
function Pressable:GetLazyTexture(child) end

---A UIButton.
---@class Button: Pressable
Button = {}

---Sets the sprite that it shows at rest.
---@param sprite string
function Button:SetNormalTexture(sprite) end

---Sets the sprite that it shows under the mouse.
---@param sprite string
function Button:SetHighlightTexture(sprite) end

---Sets the sprite that it shows while it is pressed.
---@param sprite string
function Button:SetPressedTexture(sprite) end

---A UIToggle.
---@class CheckButton: Pressable
CheckButton = {}

---Whether it is checked.
---@return boolean
function CheckButton:GetChecked() end

---Checks or unchecks it.
---@param checked boolean
function CheckButton:SetChecked(checked) end

---Its check mark, if that is a sprite.
---@return TextureGraphic?
function CheckButton:GetCheckedTexture() end

---A UIInputField.
---@class InputField: Control, Scriptable
---@field text string Its value.
InputField = {}

---The label that shows its value.
---@return FontString?
function InputField:GetTextField() end

---A UISlider.
---@class Slider: Control
---@field value number From 0 to 1.
---@field OnValueChanged (fun())? Called after each change of its value. Write only.
Slider = {}

---Lets a pointer drag its object, which then returns to its station.
---@class DragDropItem: Scriptable, Indexed
---@field interactable boolean? Whether it can be dragged.
---@field StayWhenRelease boolean A release leaves it where it is, until `RecycleStation`.
---@field StayDragFree boolean A release over nothing moves its station there.
---@field Staying boolean Whether it is away from its station. Read only.
---@field GO_depth number? The z of its box collider's centre.
DragDropItem = {}

---Sends it back to its station.
function DragDropItem:RecycleStation() end

---Makes a world point its station; with `constraint`, the nearest at which all of it shows.
---@param point Vector3
---@param constraint? boolean
function DragDropItem:SnapToStation(point, constraint) end
