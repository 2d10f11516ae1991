-- The host's members as a Lua state has them, and as the script reference describes them. Both go by dotted name.
Members = {}

local function isModule(value)
    local meta = getmetatable(value)
    return meta and rawget(meta, "__index") == _G
end

local function walk(found, prefix, container, class)
    local owner = prefix:sub(1, -2)
    for key, value in next, container do
        local name = prefix .. tostring(key)
        if type(key) ~= "string" or value == _G or value == package or value == Members or isModule(value) then
            -- Not the host's, or a way back to the globals.
        elseif type(value) == "function" then
            found[name] = {owner = owner, class = class, call = value, metamethod = class and key:sub(1, 2) == "__"}
        elseif type(value) ~= "table" then
            found[name] = {}
        elseif class then
            found[name] = {owner = owner, class = class, get = value[1], set = value[2]}
        else
            walk(found, name .. ".", value)
            local meta = getmetatable(value)
            if meta and rawget(meta, "__call") then
                found[name] = {}
                walk(found, name .. ".", meta, meta)
            end
        end
    end
    return found
end

-- Whatever can be reached from the globals: functions, constants, classes, and the members of those.
function Members.Registered()
    return walk({}, "", _G)
end

local function readBlock(block, classes, members)
    local description = block:match("^%-%-%-([^@|][^\n]*)")
    local className, bases = block:match("%-%-%-@class ([%w.]+):? ?([^\n]*)")
    if className then
        local scope = block:match("\n(%a*) ?" .. className .. " = {}")
        classes[className] = {bases = bases, global = scope == "", description = description}
        members[className] = members[className] or {}
        for key, kind, text in block:gmatch("%-%-%-@field ([%w_]+) (%S+) ?([^\n]*)") do
            members[className][key] = {description = text ~= "" and text, params = {{name = key, type = kind}}}
        end
    end
    local owner, key, signature = block:match("function ([%w.]+)[.:]([%w_]+)%((.-)%) end")
    if owner then
        local params, names = {}, {}
        for name, kind in block:gmatch("%-%-%-@param ([%w.]+)%?? ([^\n]+)") do
            params[#params + 1], names[#names + 1] = {name = name, type = kind}, name
        end
        assert(table.concat(names, ", ") == signature, owner .. "." .. key .. " and its @param lines differ")
        members[owner] = members[owner] or {}
        members[owner][key] = {description = description, params = params}
    end
end

-- Each entry has its description and its parameters; a field is its own one parameter. A class whose table is local or
-- missing counts only as a base of others.
function Members.Documented(reference)
    local classes, members, found = {}, {}, {}
    for block in (reference .. "\n\n"):gmatch("(.-)\n\n") do
        readBlock(block, classes, members)
    end
    local function add(owner, source)
        for base in (classes[source] and classes[source].bases or ""):gmatch("[%w.]+") do
            add(owner, base)
        end
        for key, member in next, members[source] do
            found[owner .. "." .. key] = member
        end
    end
    for owner in next, members do
        if not classes[owner] or classes[owner].global then add(owner, owner) end
    end
    return found, classes
end
