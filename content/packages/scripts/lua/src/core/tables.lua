-- Makes the host's packed tables read like plain ones.

-- Lua 5.1 ignores __pairs and __ipairs, which are the only way to walk an id column or a packed array.
local function honouring(event, plain)
    return function(value)
        local meta = type(value) == "userdata" and getmetatable(value)
        return (type(meta) == "table" and rawget(meta, event) or plain)(value)
    end
end

_G.pairs = honouring("__pairs", pairs)
_G.ipairs = honouring("__ipairs", ipairs)

-- A table that start-up has loaded: its rows by id, its rows by position, and their number.
function GetTable(name)
    local loaded = _PreloadMB[name] or error("no table named " .. tostring(name) .. " is loaded for the scripts", 2)
    local fields, lines, count = unpack(loaded)
    fields.__index = Morvid.MB.Index
    return fields.id, lines, count
end

-- A number from the table "define".
function GetDefine(id)
    return tonumber(GetTable("define")[id].value)
end
