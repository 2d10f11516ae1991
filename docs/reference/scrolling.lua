---@meta
-- Scroll views and their content. docs/components.md has an example. Items count from 0.

---Each function takes the object that has the view's R7SVSettings.
---@class ScrollView
ScrollView = {}

---The view's content, if that is a plain list.
---@param layout GameObject
---@return ScrollObjects?
function ScrollView.GetScrollObjects(layout) end

---The view's content, if that is an endless ring.
---@param layout GameObject
---@return ScrollEndless?
function ScrollView.GetScrollEndless(layout) end

---Sets the distance between a ring's slots. Call it before `Init`.
---@param layout GameObject
---@param spacing integer
function ScrollView.SetCardSpacing(layout, spacing) end

---Sets how far the wheel scrolls the view.
---@param layout GameObject
---@param factor number
function ScrollView.SetScrollWheelFactor(layout, factor) end

---Content that moves as a whole. Its children are the cells.
---@class ScrollObjects
---@field OnDragWhenStarted (fun())? Called at the start of a drag, if there are cells. Write only.
---@field OnDragWithinBounds (fun())? Called after each step of a drag. Write only.
---@field OnDragWhenFinished (fun())? Called at the end of a drag. Write only.
---@field OnDragAfterRecycle (fun())? Is never called. Write only.
ScrollObjects = {}

---Binds it to its view. Call this first.
function ScrollObjects:Init() end

---Stacks the cells, each as high as its widgets.
function ScrollObjects:RepositionNow() end

---Goes back to the start.
function ScrollObjects:ResetPosition() end

---Brings a cell to the start, as far as the view allows.
---@param index integer
function ScrollObjects:RestrainScroll(index) end

---How far it is outside the view.
---@return Vector3
function ScrollObjects:ConstrainOffset() end

---Brings it back inside the view, by the spring or at once.
---@param instant? boolean
function ScrollObjects:SetRestrictBounds(instant) end

---Shows any number of items through a few slots.
---@class ScrollEndless
---@field GO_capa integer The number of items. Read only.
---@field OnDragingPage fun(page: integer) # Called with each page that is centred. Write only.
ScrollEndless = {}

---Binds it to its view and makes the slots. Call this first.
function ScrollEndless:Init() end

---Sets the number of items, and has the slots drawn again.
---@param count integer
function ScrollEndless:SetCapacity(count) end

---The slots.
---@return HostArray<ScrollSurface>
function ScrollEndless:GetTab() end

---Goes back to the first item.
function ScrollEndless:ResetPosition() end

---Brings an item to the start, as far as the view allows.
---@param index integer
function ScrollEndless:RestrainScroll(index) end

---Scrolls as a turn of the wheel does.
---@param delta number
function ScrollEndless:SetDragScroll(delta) end

---Sets how far it coasts after a drag.
---@param amount number
function ScrollEndless:SetDragMomentum(amount) end

---Makes each drag settle on a page. That needs a slot for every item.
---@param paged boolean
function ScrollEndless:SetCenterOnChild(paged) end

---Springs to a page.
---@param index integer
function ScrollEndless:SetCenterOnIndex(index) end

---Sets the length of drag that turns a page.
---@param gap integer
function ScrollEndless:SetGapOnSurface(gap) end

---A ring's slot: `self.Component` in its module, which gets `OnScrollChanged` and `OnScrollNearest`.
---@class ScrollSurface
---@field GO_index integer The item that it shows. Read only.
ScrollSurface = {}

---Has the same item drawn again.
function ScrollSurface:ResetItem() end

---Whether it is the slot nearest the ring's position.
---@return boolean
function ScrollSurface:GetIsNearest() end
