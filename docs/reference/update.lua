---@meta
-- The table r4aux, which only the update script has, in a Lua state of its own. docs/updates.md explains it.

---Its functions never raise an error, and take no number for a string.
---@class r4aux
---@field appVer string The application's version.
---@field currentVer string The version of the installed content, when the runner was made.
---@field updateDir string The folder of downloaded content, ending in "/".
---@field versDir string The folder for downloads in progress, ending in "/".
---@field platform string "Android".
---@field appSign string The build's sign.
r4aux = {}

---Makes a download the current task. With a size it resumes, unless the file is larger, and a file of that size is
---done at once; without, it starts afresh. It fails, and deletes the file, the moment the file would outgrow the size,
---or 4,000,000 bytes without one.
---@param url string
---@param file string
---@param size? integer
function r4aux.StartDownloadFile(url, file, size) end

---Makes a task that the script ends itself the current one.
function r4aux.CreateCommonAsyncTask() end

---Ends the current task.
function r4aux.SetAsyncTaskFinished() end

---Ends the current task with an error.
---@param text string
function r4aux.SetAsyncTaskError(text) end

---The paths of the files in a folder.
---@param folder string
---@return string[]
function r4aux.GetFileList(folder) end

---A file's text as UTF-8, without a byte-order mark. A mark for UTF-16 selects that encoding.
---@param file string
---@return string?
function r4aux.ReadFile(file) end

---A file's MD5 digest in hexadecimal.
---@param file string
---@return string?
function r4aux.GetFileMD5(file) end

---Deletes a file, if it can, but never through a link: one in the place of `updateDir` or `versDir`, or of a folder
---in them, is removed instead, and the folder made again. A link removed from `updateDir` takes the stored version
---with it, since its files were what that version described.
---@param file string
function r4aux.DeleteFile(file) end

---Moves a file over another, which stays as it was on failure.
---@param from string
---@param to string
---@return boolean
function r4aux.MoveFile(from, to) end

---Copies a file over another, which stays as it was on failure.
---@param from string
---@param to string
---@return boolean
function r4aux.CopyFile(from, to) end

---Checks a patch and applies it to a package, which stays as it was on failure.
---@param patch string
---@param file string
---@return boolean
function r4aux.ApplyPatch(patch, file) end

---Stores the version of the content at once.
---@param version string
function r4aux.SetVersion(version) end

---2 when `a` is newer, -1 when it is older, else 0.
---@param a string
---@param b string
---@return integer
function r4aux.GetVersionCompare(a, b) end

---A route of this build. One that is missing gives "", and one that is empty gives nothing.
---@param name string
---@return string?
function r4aux.GetConfig(name) end

---Completes the relative routes with the fastest server, and tells whether one answered.
---@return boolean
function r4aux.PingByUDPAddr() end

---How the device is connected.
---@return "NotReachable"|"ReachableViaCarrierDataNetwork"|"ReachableViaLocalAreaNetwork"
function r4aux.GetNetworkType() end

---Shows a prompt and a share from 0 to 1. A negative share leaves the bar alone.
---@param prompt string
---@param share number
function r4aux.FireProgress(prompt, share) end

---Shows a text in the version label.
---@param text string
function r4aux.SetVerInfo(text) end

---One of the update's texts, in the device's language.
---@param id string
---@return string?
function r4aux.GetLocaleText(id) end

---Opens an address with whatever the device has for it.
---@param url string
function r4aux.OpenUrl(url) end

---Does nothing.
function r4aux.ShowDialog() end

---Does nothing.
function r4aux.CloseDialog() end
