---@meta
-- Morvid: start-up, scenes, assets and sound.

---During start-up, begins to load assets. Gives how many have been asked for so far, or 0 for an empty list.
---@param assets string[]
---@return integer count
function Morvid.AppLoad_PostRequest(assets) end

---Whether the first `count` of those loads have finished.
---@param count integer
---@return boolean
function Morvid.AppLoad_WaitRequest(count) end

---Sets the function that start-up calls in every frame until it returns true.
---@param callback? fun(): boolean
function Morvid.AppLoad_SetTicker(callback) end

---Marks the application as started, and logs the time since start-up began. Once start-up is over it sets the mark
---and then fails.
---@param started boolean
function Morvid.AppLoad_SetStarted(started) end

---The application's own scene object.
---@return GameObject
function Morvid.AppLoad_GetInstance() end

---Starts touches, the pools and sound, and loads the resident assets. Call it before any of those is used.
---@return true
function Morvid.PoolManager_LoadData() end

---Starts to load "scenes/" .. scene, through black if asked. `screenConf` stays for later loads; 11000 opens the glue
---frame. A scene that does not exist only stops the running load, and logs nothing.
---@param scene string
---@param blackFill? boolean
---@param screenConf? integer
function Morvid.LoadScene(scene, blackFill, screenConf) end

---From 0 to 1, worked out when it is read. Once the scene is built it keeps the last value read, until the next load
---starts again from 0.
---@return number
function Morvid.SceneLoad_GetProgress() end

---Whether a scene is being loaded.
---@return boolean
function Morvid.SceneLoad_IsLoading() end

---Has an asset loaded together with the next scene.
---@param asset string
function Morvid.SceneLoad_Preload(asset) end

---Drops the preloaded assets that `LoadAsset` has not taken.
function Morvid.SceneLoad_PreloadClear() end

---Fades a black overlay over 0.2 seconds, after `delay` seconds. It shows `fromAlpha` at once; a fade that is still
---running goes on, and calls its own `onFinish` when it ends.
---@param fromAlpha number
---@param toAlpha number
---@param delay number
---@param onFinish? fun()
function Morvid.CameraFade_StartAlphaFade(fromAlpha, toAlpha, delay, onFinish) end

---Loads an asset at once and passes it to the function, which is not called when there is none.
---@param asset string
---@param callback fun(asset: Object)
function Morvid.LoadAsset(asset, callback) end

---Destroys the asset if it is loaded, even while it is in use. The next load reads it anew.
---@param asset string
function Morvid.UnloadAsset(asset) end

---Loads an asset and keeps it for good.
---@param asset string
---@return Object?
function Morvid.CacheAsset(asset) end

---Plays a sound by its id in "sound_list" or its file under "Sounds/". The handle is 0 when nothing plays.
---@param sound integer|string
---@return integer handle
function Morvid.Game_PlaySound(sound) end

---Stops a sound at once.
---@param handle integer
function Morvid.Game_StopSound(handle) end

---False while the sound is still loading, too.
---@param handle integer
---@return boolean
function Morvid.Game_IsSoundPlaying(handle) end

---Like `Game_PlaySound`, for music. Nothing plays while `Morvid.CONST.GetSwitchMusic()` is below 1.
---@param sound integer|string
---@param loop? boolean
---@return integer handle
function Morvid.Game_PlayMusic(sound, loop) end

---Stops the music.
---@param handle integer
function Morvid.Game_StopMusic(handle) end

---Mutes the music; with false or an explicit nil, unmutes it.
---@param handle integer
---@param mute? boolean
function Morvid.Game_SetMuteMusic(handle, mute) end

---The player's stored switch for sounds.
---@return boolean
function Morvid.Game_GetSoundEnable() end

---Stores and applies the switch for sounds.
---@param on boolean
function Morvid.Game_SetSoundEnable(on) end

---The player's stored switch for music.
---@return boolean
function Morvid.Game_GetMusicEnable() end

---Stores and applies the switch for music.
---@param on boolean
function Morvid.Game_SetMusicEnable(on) end

---The stored volume of sounds, from 0 to 1.
---@return number
function Morvid.Game_GetSoundVolume() end

---Stores and applies the volume of sounds, in whole percent.
---@param volume number
function Morvid.Game_SetSoundVolume(volume) end

---The stored volume of music, from 0 to 1.
---@return number
function Morvid.Game_GetMusicVolume() end

---Stores and applies the volume of music, in whole percent.
---@param volume number
function Morvid.Game_SetMusicVolume(volume) end
