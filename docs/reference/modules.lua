---@meta
-- Morvid: modules, protected calls, timers and the log.

---The host's general functions. An error that has no text of its own begins with "[SafeCall]".
---@class Morvid
Morvid = {}

---Runs a listed module's files, unless they have run. False for an unlisted or failed module.
---@param module string
---@return boolean
function Morvid.LoadModule(module) end

---Runs a module's files again in its present table, or loads it for the first time.
---@param module string
---@return boolean
function Morvid.AddonLoadRetry(module) end

---Sets the one function that is called after any module's files have run.
---@param callback? fun(module: string)
function Morvid.AddonLoadCallback(callback) end

---Runs a script file and gives its results; nothing, with an error in the log, when it fails.
---@param script string
---@param unused? any
---@param environment? table
---@return any ...
function Morvid.PCallLuaFile(script, unused, environment) end

---Like `pcall`, but a failure gets a traceback and is logged.
---@param callback function
---@param ... any
---@return boolean ok
---@return any ...
function Morvid.PCall(callback, ...) end

---The truth of a value, where 0 and a destroyed object are false too.
---@param value any
---@return boolean
function Morvid.Check(value) end

---Fills a table with the defines and enumerators of a constant-definition file.
---@param into table
---@param file string
---@return boolean found
function Morvid.LoadXCode(into, file) end

---The texts of a file of the language zone, or else of the default zone, `zh_cn`, as a table of key to text. The file
---is named without its folder and ending: "ui" reads `l10n-stable/<zone>/text/ui.txt`. Its rows are a key, a tab and
---a text in which `\n` is a line feed. Nothing, with an error in the log, when neither zone has the file.
---@param textFile string
---@return table<string, string>?
function Morvid.LoadLangFile(textFile) end

---The language zone's replacement for an asset, or the name itself.
---@param asset string
---@return string
function Morvid.MakeLangAssetUri(asset) end

---Paces the collector: a step of size "step" follows each frame once "trigger" objects have been handed out.
---@param option "trigger"|"step"|"log"
---@param value integer
---@return integer? stored
function Morvid.LuaGcSet(option, value) end

---Milliseconds since the start.
---@return integer
function Morvid.GetTickCount() end

---Frames since the scripts started.
---@return integer
function Morvid.GetUpdateTickCount() end

---Real nanoseconds, of which only differences mean anything.
---@return number
function Morvid.GetPerfTick() end

---Calls a function in (0) or after (1) every frame, or every fixed step (2), for as long as it returns true.
---@param callback fun(): boolean
---@param name string
---@param kind 0|1|2
function Morvid._Internal_CreateTimer(callback, name, kind) end

---The object's own table. When the object is destroyed, its element 1 is called with it.
---@param owner GameObject
---@return table?
function Morvid._Internal_GetTimerQueue(owner) end

---Stores the handler of a numbered host event.
---@param id integer
---@param callback function
function Morvid._Internal_InsertEvent(id, callback) end

---Logs a line. With values, "{0}" stands for the first, as in `Log("{0} of {1:F1}", a, b)`.
---@param format? string
---@param ... any
function Morvid.Log(format, ...) end

---The same as `Log`.
---@param format? string
---@param ... any
function Morvid.LogNote(format, ...) end

---Like `Log`, as a warning.
---@param format? string
---@param ... any
function Morvid.LogWarning(format, ...) end

---Like `Log`, as an error.
---@param format? string
---@param ... any
function Morvid.LogError(format, ...) end

---Calls a function under protection and logs how long it took.
---@param name string
---@param callback function
function Morvid.LogPerf(name, callback) end
