---@meta
-- Morvid: the scripts' own files, and the device. Names start at the data folder unless `absolute` is true.

---Whether the folder exists.
---@param name string
---@return boolean
function Morvid.IsDir(name) end

---Whether the file exists.
---@param name string
---@return boolean
function Morvid.IsFileExists(name) end

---Makes a folder and those above it. The path is taken as it is: begin it with `Morvid.CONST.dataPath`.
---@param path string
---@return boolean
function Morvid.VerifyDir(path) end

---Like `VerifyDir`, for the folder that would hold the file.
---@param path string
---@return boolean
function Morvid.VerifyFileDir(path) end

---Replaces a file, making its folders. A failure raises an error and leaves the old file. Through a link it replaces
---the file that the link leads to and keeps the link; a FIFO, device or socket is refused with an error.
---@param name string
---@param text string|number
---@param absolute? boolean
---@return true
function Morvid.SaveDataText(name, text, absolute) end

---A file's bytes; false when there is no such file.
---@param name string
---@param absolute? boolean
---@return string|false
function Morvid.LoadDataText(name, absolute) end

---Like `SaveDataText`, but scrambled. That discourages editing and keeps no secret.
---@param name string
---@param text string|number
---@return true
function Morvid.SaveEncryptDataText(name, text) end

---The text of a scrambled file; false when it is missing or empty.
---@param name string
---@param absolute? boolean
---@return string|false
function Morvid.LoadEncryptDataText(name, absolute) end

---Deletes a file; false when it is missing or cannot be deleted.
---@param name string
---@param absolute? boolean
---@return boolean
function Morvid.DeleteFile(name, absolute) end

---Deletes the files with that ending directly in a folder, which is made if it is missing. A link among them is
---deleted itself; a folder that is a link is not deleted through, and gives false.
---@param folder string
---@param suffix string
---@param absolute? boolean
---@return boolean
function Morvid.DeleteFileByType(folder, suffix, absolute) end

---Asks the device to add a picture to its gallery. The path is taken as it is.
---@param path string
---@return boolean exists
function Morvid.Game_iOSSaveImg2Photo(path) end

---Opens an address with whatever the device has for it.
---@param url string
function Morvid.OpenUrl(url) end

---The MD5 digest, as 32 lower-case hexadecimal digits.
---@param text string
---@return string
function Morvid.GetPwdMD5(text) end

---The device's identifier; empty until the device has reported it.
---@return string
function Morvid.GetDeviceID() end

---Whether the system language is Chinese.
---@return boolean
function Morvid.IsCN() end

---Always 0, which is true in a condition: compare it.
---@return integer
function Morvid.IsIOS() end

---The short code of the system language.
---@return string
function Morvid.GetLang() end

---A random display name; empty without the name table.
---@param girl? boolean
---@return string
function Morvid.GetRandomName(girl) end

---Whether the text is an IPv4 or IPv6 address.
---@param text string
---@return boolean
function Morvid.StrIsIP(text) end
