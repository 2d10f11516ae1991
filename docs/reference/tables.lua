---@meta
-- Morvid.MB: packed configuration tables. docs/tables.md has the formats and an example.

---A row. Its cells read by field name once the fields table has `Morvid.MB.Index` as its `__index`.
---@alias Line userdata

---An entry of a fields table.
---@alias Column userdata

---The tables that start-up has loaded for the scripts, each as {fields, lines, count}.
---@type table<string, table>
_PreloadMB = nil

---Loads and reads packed tables.
---@class Morvid.MB
Morvid.MB = {}

---Loads a table by the name of its description, such as "mb/json/chapter". Logs a failure and gives nothing.
---@param description string
---@return table? fields
---@return Line[]? lines
---@return integer? count
function Morvid.MB.Load(description) end

---The same from a description and rows that are given as texts.
---@param json string
---@param text string
---@return table? fields
---@return Line[]? lines
---@return integer? count
function Morvid.MB.LoadData(json, text) end

---Whether start-up has loaded its tables.
---@return boolean
function Morvid.MB.LoadCheck() end

---Frees what successive calls of `Load` share. Loaded tables stay good.
function Morvid.MB.Clear() end

---A row's cell by its field's name.
---@param line Line
---@param key string
---@return any
function Morvid.MB.Index(line, key) end

---A column's cell, with rows counted from 0.
---@param row integer
---@param column Column
---@return any
function Morvid.MB.GetCell(row, column) end

---Makes one row stand for another.
---@param target Line
---@param source Line
function Morvid.MB.CopyLine(target, source) end

---What the metatables of packed values have in common.
---@class PackedMetatable
---@field __len fun(value: userdata): integer # The number of elements.
---@field __tostring fun(value: userdata): string # The kind of value.
---@field __pairs fun(value: userdata): function, userdata, integer # Walks the elements. Lua 5.1 does not call it by itself.
---@field __ipairs fun(value: userdata): function, userdata, integer # The same as `__pairs`.
local PackedMetatable = {}

---The metatable of a table's id column.
---@class Morvid.MB.IdColumn: PackedMetatable
Morvid.MB.IdColumn = {}

---The row with that id.
---@param value userdata
---@param id integer
---@return Line?
function Morvid.MB.IdColumn.__index(value, id) end

---The metatable of a cell that holds numbers.
---@class Morvid.MB.Array: PackedMetatable
Morvid.MB.Array = {}

---An element, counted from 0.
---@param value userdata
---@param index integer
---@return number
function Morvid.MB.Array.__index(value, index) end

---The metatable of a cell that is made of several columns.
---@class Morvid.MB.ArrayMulti: PackedMetatable
Morvid.MB.ArrayMulti = {}

---An element, counted from 0.
---@param value userdata
---@param index integer
---@return any
function Morvid.MB.ArrayMulti.__index(value, index) end
