---@meta
-- The class of scene objects. Children count from 0, and positions are relative to the parent.

CorvaneEngine = {}

---An object of the engine that has no class of its own.
---@class CorvaneEngine.Object
CorvaneEngine.Object = {}

---A scene object.
---@class CorvaneEngine.GameObject: CorvaneEngine.Object
---@field GO_self SelfTable? The table of the module that is bound to it. Read only.
---@field GO_active boolean Its own switch, whatever its parents' are.
---@field GO_depth number? The z of its box collider's centre. Of two equally deep colliders the lower is hit.
---@field GO_parent GameObject? Changing it keeps the place in the world. An object cannot be put below itself.
---@field GO_childCount integer The number of its children. Read only.
---@field GO_index integer A number for the scripts' own use; 0 at first.
---@field GO_worldPoint Vector3 Its position in the world.
---@field GO_onUpdate (fun())? Called in every frame while it is active. Write only.
CorvaneEngine.GameObject = {}

---A descendant by names joined with "/", active or not; never the object itself or one above it, so "", "." and ".."
---find nothing.
---@param path string
---@return GameObject?
function CorvaneEngine.GameObject:GO_Find(path) end

---A child; nil beyond the last.
---@param index integer
---@return GameObject?
function CorvaneEngine.GameObject:GO_GetChild(index) end

---Spawns a pooled instance of a template below it. A reused one is as it was left. Fails for a template that does
---not exist, and before Morvid.PoolManager_LoadData.
---@param template string
---@return GameObject
function CorvaneEngine.GameObject:GO_AddChild(template) end

---Does `GO_DestroySelf` to a child, if there is one.
---@param index integer
function CorvaneEngine.GameObject:GO_DestroyChild(index) end

---Gives it back to its pool, or destroys it if it has none or is already back in it.
function CorvaneEngine.GameObject:GO_DestroySelf() end

---Moves it. Without `z`, that stays.
---@param x number
---@param y number
---@param z? number
function CorvaneEngine.GameObject:GO_SetPosition(x, y, z) end

---Its position.
---@return number x
---@return number y
---@return number z
function CorvaneEngine.GameObject:GO_GetPosition() end

---Scales it. Without `z`, that stays.
---@param x number
---@param y number
---@param z? number
function CorvaneEngine.GameObject:GO_SetScale(x, y, z) end

---Its scale.
---@return number x
---@return number y
---@return number z
function CorvaneEngine.GameObject:GO_GetScale() end

---Turns it further about its z axis.
---@param angle number
function CorvaneEngine.GameObject:GO_RotateDegree(angle) end

---A world point in its own space, rounded up. Mode 1 only subtracts its world position.
---@param point Vector3
---@param mode? integer
---@return Vector3
function CorvaneEngine.GameObject:GO_WorldPointToLocal(point, mode) end

---The first component of a type, such as "UIButton". An unknown type is an error.
---@param typeName string
---@param child? Child
---@return Object?
function CorvaneEngine.GameObject:GO_GetComponent(typeName, child) end

---Switches a component on or off.
---@param typeName string
---@param enabled boolean
function CorvaneEngine.GameObject:GO_EnableComponent(typeName, enabled) end

---Destroys a component, at once or later in the frame. The transform stays.
---@param typeName string
---@param immediate? boolean
function CorvaneEngine.GameObject:GO_DeleteComponent(typeName, immediate) end

---Its label, or a child's.
---@param child? Child
---@return FontString?
function CorvaneEngine.GameObject:GO_GetFontString(child) end

---Its sprite, or a child's.
---@param child? Child
---@return TextureGraphic?
function CorvaneEngine.GameObject:GO_GetVexaTexture(child) end

---Its lazy texture, or a child's.
---@param child? Child
---@return VexaLazyTexture?
function CorvaneEngine.GameObject:GO_GetVexaLazyTexture(child) end

---Its slider, or a child's.
---@param child? Child
---@return Slider?
function CorvaneEngine.GameObject:GO_GetVexaSlider(child) end

---Sets the one function for a pointer event. The object needs a collider.
---@param handler Handler
---@param callback fun(object: GameObject, ...)
function CorvaneEngine.GameObject:GO_SetScript(handler, callback) end

---Removes that function. Those for "OnSelect", "OnDragStart" and "OnTooltip" can only be replaced.
---@param handler Handler
function CorvaneEngine.GameObject:GO_RemoveScript(handler) end

---Lets pointers reach it.
function CorvaneEngine.GameObject:GO_VexaClickEnable() end

---Lets pointers pass through it.
function CorvaneEngine.GameObject:GO_VexaClickDisable() end

---Draws the active lazy textures on and below it in grey, or in colour again.
---@param gray boolean
function CorvaneEngine.GameObject:GO_SetVexaGrayscale(gray) end

---Draws its renderer `adjust` places from a widget's draw call, or at the render queue `fixedRQ`.
---@param widget GameObject
---@param adjust? integer
---@param adjustWhenLateUpdate? boolean
---@param fixedRQ? integer
---@param particleLayer? integer
---@param includedChildren? boolean
function CorvaneEngine.GameObject:GO_SetSortedBehavior(widget, adjust, adjustWhenLateUpdate, fixedRQ, particleLayer, includedChildren) end

---Moves it in whole units, in place of its running tweens. `speedBased` reads the duration as units a second.
---@param to Vector3
---@param duration number
---@param ease? Ease
---@param speedBased? boolean
function CorvaneEngine.GameObject:GO_TweenPosition(to, duration, ease, speedBased) end

---Scales it, by default with "InOutBack", in place of its running tweens. A button then rests at the new scale.
---@param from Vector3
---@param to Vector3
---@param duration number
---@param ease? Ease
function CorvaneEngine.GameObject:GO_TweenVexaScale(from, to, duration, ease) end

---Moves it to and fro, in place of its running tweens. Each way is one loop. Left out, `loops` is endless; passed, it
---is read as a number, so nil or "x" goes one way as 0 does.
---@param offset Vector3
---@param duration number
---@param ease? Ease
---@param loops? integer
function CorvaneEngine.GameObject:GO_TweenVexaSwing(offset, duration, ease, loops) end

---Fades its panel, by default with "InOutBack". Only another fade stops it.
---@param from number
---@param to number
---@param duration number
---@param ease? Ease
function CorvaneEngine.GameObject:GO_TweenVexaFade(from, to, duration, ease) end

---Completes its tweens, wiggles it twice and leaves it upright: 0.48 seconds by default. What is passed, nil included,
---is read as a number, so nil is 0.
---@param angle number
---@param vibrato? integer
---@param duration? number
---@param interval? number
function CorvaneEngine.GameObject:GO_TweenVexaTwist(angle, vibrato, duration, interval) end

---Completes its tweens, and knocks it out and back.
---@param punch Vector3
---@param duration number
function CorvaneEngine.GameObject:GO_TweenVexaPunch(punch, duration) end

---Shakes it by that much.
---@param duration number
---@param x number
---@param y number
function CorvaneEngine.GameObject:GO_ShakePosition(duration, x, y) end

---Stops its tweens where they are, or at their ends. An endless swing always stops where it is.
---@param complete? boolean
function CorvaneEngine.GameObject:GO_TweenVexaKill(complete) end

---4 spins it at `value` degrees a second (20) and 3 stops it. 1 adds a spin of twice that, which 2 pauses for `value`
---seconds.
---@param mode 1|2|3|4
---@param value? number
function CorvaneEngine.GameObject:GO_TweenVexaRotate(mode, value) end

---Restarts the sweep of its VexaFlowTexture, with a new pause and step if given.
---@param interval? number
---@param speed? number
function CorvaneEngine.GameObject:GO_TweenVexaFlowLight(interval, speed) end

---Plays its sprite animation from the first frame.
function CorvaneEngine.GameObject:GO_TweenVexaAnimSprite() end

---Resets its animator and plays a state. Without an animator it logs an error.
---@param state string
---@param speed? number
function CorvaneEngine.GameObject:GO_PlayAnimation(state, speed) end

---Plays a state of its animator, or a descendant's. A path given that is not a non-empty text is logged and left out.
---@param state string
---@param path? string
function CorvaneEngine.GameObject:Animator_Play(state, path) end

---Disables its animator, or a descendant's. A path given that is not a non-empty text is logged and left out.
---@param path? string
function CorvaneEngine.GameObject:Animator_Stop(path) end

---Sets a parameter of its animator, and plays a state from a time between 0 and 1.
---@param parameter string
---@param value number
---@param state string
---@param time number
function CorvaneEngine.GameObject:Animator_PlayByParam(parameter, value, state, time) end

---The length of its animator's state.
---@return number seconds
function CorvaneEngine.GameObject:Animator_GetCurrentStateLength() end
