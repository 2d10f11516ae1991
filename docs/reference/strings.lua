---@meta
-- What the host adds to Lua's `string`. Capitalised functions count in UTF-16 units from 0, as labels do.

---Splits at any of the separator bytes into at most `count` pieces, and never more than ten.
---@param text string
---@param separators string
---@param count? integer
---@return string ...
function string.splitn(text, separators, count) end

---What follows the last slash or backslash; nil for an empty path.
---@param path string
---@return string?
function string.filename(path) end

---Whether the text begins with the prefix.
---@param text string
---@param prefix string
---@return boolean
function string.head_of(text, prefix) end

---Whether the text ends with the suffix.
---@param text string
---@param suffix string
---@return boolean
function string.tail_of(text, suffix) end

---A bit, counted from the lowest of the first byte.
---@param bytes string
---@param index integer
---@return boolean
function string.bit(bytes, index) end

---A little-endian record: B, H, I and L are 1, 2, 4 and 8 bytes (signed in lower case), cN is N bytes, z a string.
---@param layout string
---@param ... number|string
---@return string
function string.pack(layout, ...) end

---The fields of a record; d and f read floating-point numbers, and 8-byte integers come as decimal text.
---@param layout string
---@param bytes string
---@return number|string ...
function string.unpack(layout, bytes) end

---Fills "{0}", "{0:D3}" and "{0:X2}" from the further arguments, or from one table of them.
---@param format string
---@param ... any
---@return string
function string.merge(format, ...) end

---Fills "{0}" and "{0,8}" with the values' texts.
---@param format string
---@param ... any
---@return string
function string.CSFormat(format, ...) end

---Replaces every occurrence, without patterns.
---@param text string
---@param from string
---@param to string
---@return string
function string.replace(text, from, to) end

---Adds the values' texts to the end of a list.
---@param buffer table
---@param ... any
function string.buffer_append(buffer, ...) end

---Joins the texts of a list.
---@param buffer table
---@return string
function string.buffer_concat(buffer) end

---A part of the text, which must lie inside it.
---@param text string
---@param start integer
---@param length? integer
---@return string
function string.Substring(text, start, length) end

---Drops these characters from both ends: every kind of white space for "", and only spaces when the second
---argument is not a string.
---@param text string
---@param characters? string
---@return string
function string.Trim(text, characters) end

---The length in UTF-16 units.
---@param text string
---@return integer
function string.Length(text) end

---The bytes as a host array.
---@param text string
---@return ByteArray
function string.ToByteArray(text) end

---The bytes of a host array as a string.
---@param array ByteArray
---@return string
function string.ByteArrayToString(array) end

---The bytes of a host array as a list.
---@param array ByteArray
---@return integer[]
function string.ByteArrayToTable(array) end
