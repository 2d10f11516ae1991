-- Brings the content up to date before the game starts. docs/updates.md describes the manifest and the table r4aux.
--
-- Every new file is first made ready in the version folder, where the game does not look. Then the manifest becomes
-- the journal, and from that moment the game does not start until all the files are in place, however many starts of
-- the program that takes.

local json = require("cjson.safe")

local PLAY, RETRY, STOP = 0, 1, 2
local MOST_RUNS = 3

local MANIFEST = r4aux.versDir .. "manifest.json"
local JOURNAL = r4aux.versDir .. "installing.json"

-- A retry loads this script again, and only globals outlive that.
runs = (runs or 0) + 1

local function text(key, ...)
    local values = {...}
    return (r4aux.GetLocaleText("update." .. key):gsub("{(%d)}", function(n) return values[n + 1] end))
end

local function prompt(key)
    r4aux.FireProgress(text(key), -1)
end

local function matches(value, pattern)
    return type(value) == "string" and value:find(pattern) ~= nil
end

local function isVersion(value)
    return type(value) == "string" and ("." .. value):gsub("%.%d+", "") == ""
end

local function isContainer(name)
    return matches(name, "^[%w_-]+%.vbz3$") or matches(name, "^[%w_-]+%.bytes$")
end

local function installedPath(file)
    return r4aux.updateDir .. file.name
end

local function readyPath(file)
    return r4aux.versDir .. file.md5 .. "-" .. file.name
end

-- Versions, names and digests become parts of paths, so nothing from the server is taken on trust.
local function isDownload(item)
    return type(item) == "table" and matches(item.path, "^[%w_./-]+$") and matches(item.md5, "^%x+$")
        and type(item.size) == "number" and item.size > 0
end

local function readManifest(path)
    local manifest = json.decode(r4aux.ReadFile(path) or "")
    if type(manifest) ~= "table" or not isVersion(manifest.version) or type(manifest.files) ~= "table" then
        return nil
    end
    for _, file in ipairs(manifest.files) do
        if not (isDownload(file) and isContainer(file.name) and type(file.patches) == "table") then
            return nil
        end
    end
    return manifest
end

-- A route that is no address yet is relative to the fastest server of the "Ping" group.
local function manifestUrl()
    local route = r4aux.GetConfig("manifest") or ""
    if route:lower():find("^https?://") then
        return route
    end
    return route ~= "" and r4aux.PingByUDPAddr() and r4aux.GetConfig("manifest")
end

-- The folder that an address lies in, which for a bare host is its root.
local function siteOf(url)
    return url:match("^%a+://[^?#]*/") or url:match("^[^?#]*") .. "/"
end

local bytesDone, bytesWanted = 0, 0

-- Waits for the download, and returns whether it worked. The host ends a download that outgrows its size, or the
-- manifest's limit without one.
local function fetch(url, path, size)
    r4aux.StartDownloadFile(url, path, size)
    return not coroutine.yield()
end

function onProgress(bytes)
    if bytesWanted > 0 then
        local done = math.min(bytesDone + bytes, bytesWanted)
        local prompted = text("downloading", ("%.1f"):format(done / 1e6), ("%.1f"):format(bytesWanted / 1e6))
        r4aux.FireProgress(prompted, done / bytesWanted)
    end
end

-- The file is named by its digest, so a download only ever resumes the same content.
local function download(site, item)
    local path = r4aux.versDir .. item.md5 .. ".part"
    onProgress(0)
    if not fetch(site .. item.path, path, item.size) then
        error({retry = "cannot download " .. item.path})
    end
    if r4aux.GetFileMD5(path) ~= item.md5 then
        r4aux.DeleteFile(path)
        error({retry = item.path .. " arrived damaged"})
    end
    bytesDone = bytesDone + item.size
    return path
end

-- Applying a patch is what checks the signature and every entry. So a file that has to be downloaded whole is patched
-- too, with the tiny patch from itself to itself.
local function plan(manifest)
    local jobs = {}
    for _, file in ipairs(manifest.files) do
        local installed = r4aux.GetFileMD5(installedPath(file))
        if installed ~= file.md5 and r4aux.GetFileMD5(readyPath(file)) ~= file.md5 then
            local whole = not file.patches[installed]
            local patch = file.patches[whole and file.md5 or installed]
            assert(isDownload(patch), "the manifest has no patch for " .. file.name)
            jobs[#jobs + 1] = {file = file, patch = patch, whole = whole}
            bytesWanted = bytesWanted + patch.size + (whole and file.size or 0)
        end
    end
    return jobs
end

local function makeReady(site, job)
    local file = job.file
    local patch = download(site, job.patch)
    local path = job.whole and download(site, file) or r4aux.versDir .. "patching"
    assert(job.whole or r4aux.CopyFile(installedPath(file), path), "cannot copy " .. file.name)
    assert(r4aux.ApplyPatch(patch, path) and r4aux.GetFileMD5(path) == file.md5, file.name .. " was refused")
    assert(r4aux.MoveFile(path, readyPath(file)), "cannot keep " .. file.name)
end

-- Deletes the packages and bundles in update/ that the release does not name, or all of them without a release. Where
-- update/ is a link, the host removes the link rather than deleting through it, and gives a folder of our own.
local function removeOthers(manifest)
    local named = {}
    for _, file in ipairs(manifest and manifest.files or {}) do
        named[installedPath(file)] = true
    end
    for _, path in ipairs(r4aux.GetFileList(r4aux.updateDir)) do
        if not named[path] and isContainer(path:match("[^/]*$")) then
            r4aux.DeleteFile(path)
        end
    end
end

-- Returns whether every file of the release is installed.
local function moveIntoPlace(manifest)
    for _, file in ipairs(manifest.files) do
        local path = installedPath(file)
        if r4aux.GetFileMD5(readyPath(file)) == file.md5 then
            assert(r4aux.MoveFile(readyPath(file), path), "cannot install " .. file.name)
        elseif r4aux.GetFileMD5(path) ~= file.md5 then
            return false
        end
    end
    return true
end

-- Each step can be done twice, so after an interruption it simply starts over. What the release lacks goes first, so
-- that the files moved into place are those that stay. If a file has been lost meanwhile, neither release is whole:
-- all downloads go, which leaves the application's own content.
local function install(manifest)
    prompt("installing")
    removeOthers(manifest)
    if moveIntoPlace(manifest) then
        r4aux.SetVersion(manifest.version)
        r4aux.currentVer = manifest.version
        r4aux.SetVerInfo(text("version", manifest.version))
    else
        removeOthers(nil)
        -- Without a stored version the host works out that of the application's content.
        r4aux.SetVersion("")
        r4aux.currentVer = r4aux.appVer
    end
    for _, path in ipairs(r4aux.GetFileList(r4aux.versDir)) do
        r4aux.DeleteFile(path)
    end
end

local function update()
    r4aux.SetVerInfo(text("version", r4aux.currentVer))
    local interrupted = readManifest(JOURNAL)
    if interrupted then
        install(interrupted)
    end

    prompt("checking")
    local url = manifestUrl()
    if not url or not fetch(url, MANIFEST) then
        return
    end
    local manifest = assert(readManifest(MANIFEST), "the manifest is malformed")
    if r4aux.GetVersionCompare(manifest.version, r4aux.currentVer) <= 0 then
        return
    end
    for _, job in ipairs(plan(manifest)) do
        makeReady(siteOf(url), job)
    end
    onProgress(0)
    assert(r4aux.MoveFile(MANIFEST, JOURNAL), "cannot write the journal")
    install(manifest)
end

local function exitAfter(failure)
    local retry = type(failure) == "table" and failure.retry
    if failure then
        print("update failed:", retry or failure)
    end
    local halfInstalled = readManifest(JOURNAL)
    if (retry or halfInstalled) and runs < MOST_RUNS then
        prompt("retrying")
        return RETRY
    end
    prompt(halfInstalled and "stuck" or "loading")
    return halfInstalled and STOP or PLAY
end

-- The runner calls step after step; here each step resumes `update` where it waits for a download.
local routine, exit = coroutine.create(update), nil

local function step(hasError)
    local _, failure = coroutine.resume(routine, hasError)
    if coroutine.status(routine) == "dead" then
        exit = exitAfter(failure)
    end
end

function onDownloadFinished(hasError)
    return exit or function() step(hasError) end
end

step()
