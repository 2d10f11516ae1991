-- What the frames have in common.

IVORY = {r = 1, g = 0.992, b = 0.969}
PLUM = {r = 0.478, g = 0.361, b = 0.494}
INK = {r = 0.31, g = 0.208, b = 0.341}

-- The arguments after `action` are passed on to it.
function OnClick(button, action, ...)
    local arguments = {...}
    button:SetScript("OnClick", function()
        game.sound.Play("click")
        action(unpack(arguments))
    end)
end

function SetCaption(button, key, ...)
    button:GetFontString("Caption").text = game.text.Get(key, ...)
end

-- Lets an object grow to its full size, with a little bounce.
function Pop(object, from, delay)
    local function Grow()
        object:GO_TweenVexaScale({x = from, y = from, z = 1}, {x = 1, y = 1, z = 1}, 0.3, "OutBack")
    end
    if delay then
        object:GO_SetScale(from, from)
        lua_core.After(object, delay, Grow)
    else
        Grow()
    end
end

-- The purse is the button that shows the player's gold.
function OpenPurse(purse)
    OnClick(purse, game.screens.ShowDialog, "Gold")
end

function RefreshPurse(purse)
    purse:GetFontString("Gold").text = game.save.data.gold
end
