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
