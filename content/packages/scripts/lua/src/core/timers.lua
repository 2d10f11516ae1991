-- Timers. Each runs for as long as its function returns true.

local FRAME, AFTER_FRAME, FIXED_STEP = 0, 1, 2

function EveryFrame(name, tick)
    Morvid._Internal_CreateTimer(tick, name, FRAME)
end

function AfterEveryFrame(name, tick)
    Morvid._Internal_CreateTimer(tick, name, AFTER_FRAME)
end

function EveryFixedStep(name, tick)
    Morvid._Internal_CreateTimer(tick, name, FIXED_STEP)
end

-- Calls `action` once, in a later frame, unless the scene object `owner` has been destroyed by then.
function After(owner, seconds, action)
    local frame, due = Morvid.GetUpdateTickCount(), Morvid.GetTickCount() + seconds * 1000
    AfterEveryFrame("After", function()
        if not Morvid.Check(owner) then
            return false
        end
        if Morvid.GetUpdateTickCount() == frame or Morvid.GetTickCount() < due then
            return true
        end
        action()
    end)
end

-- Calls `step` in every frame for as long as `owner` lives, with the seconds that have passed.
function Animate(owner, step)
    local start = Morvid.GetTickCount()
    step(0)
    owner.GO_onUpdate = function()
        step((Morvid.GetTickCount() - start) / 1000)
    end
end
