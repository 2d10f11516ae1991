// Morvid's functions for sound and music. Either is named by its id in the table "sound_list" or by its file.
#include "api/morvid/LuaToGameFunc.h"
#include "core/settings/GameGlobal.h"
#include "script/LuaRgsHelper.h"
#include "tables/host/Records.h"
#include "ui/audio/AudioSourceMgr.h"

namespace peldram {

using namespace LuaRgsHelper;

namespace {

using PlayId = AudioSourceMgr::PlayId;

// Reads argument 1 from the stack itself because it may be a number, taken as an id, or a text,
// taken as a file. With anything else nothing plays and the result is 0.
PlayId PlaySound() {
    if (IsType<int>(1))
        return AudioSourceMgr::PlaySound(Get<int>(1));
    return IsType<std::string>(1) ? AudioSourceMgr::PlaySound(Get<std::string_view>(1)) : 0;
}

// An id that has no record gives nothing, and PlayMusic then returns 0, just as it does with music
// switched off.
std::optional<std::string> GetMusicFile(int index) {
    if (!IsType<int>(index))
        return Get<std::optional<std::string>>(index);
    const mb_data_sound_list* record = mb_data_sound_list::Find(Get<int>(index));
    return record ? std::optional(*record->path) : std::nullopt;
}

PlayId PlayMusic() {
    if (GameGlobal::Current().SwitchMusic < 1)
        return 0;
    const std::optional<std::string> file = GetMusicFile(1);
    return file ? AudioSourceMgr::PlayMusic(*file, Get<bool>(2)) : 0;
}

// Left out, argument 2 counts as true: a call with the id alone mutes, and false has to be passed
// to bring the music back. An id without a source is ignored.
void SetMuteMusic(PlayId id) {
    if (const Handle<AudioSource> source = AudioSourceMgr::GetMusic(id))
        source->SetMuted(GetOr(2, true));
}

// Looks among the sounds and not the music, and is false as well for an id that no longer has a
// source.
bool IsSoundPlaying(PlayId id) {
    const Handle<AudioSource> source = AudioSourceMgr::GetSound(id);
    return source && source->IsPlaying();
}

} // namespace

void LuaToGameFunc::AddSoundFunctions() {
    FunctionX("Game_PlaySound", PlaySound);
    FunctionX("Game_StopSound", [](PlayId id) { AudioSourceMgr::StopSound(id); });
    FunctionX("Game_PlayMusic", PlayMusic);
    FunctionX("Game_StopMusic", AudioSourceMgr::StopMusic);
    FunctionX("Game_SetMuteMusic", SetMuteMusic);
    FunctionX("Game_IsSoundPlaying", IsSoundPlaying);
    FunctionX("Game_SetSoundEnable", GameGlobal::SetSoundEnable);
    FunctionX("Game_SetMusicEnable", GameGlobal::SetMusicEnable);
    FunctionX("Game_GetSoundEnable", GameGlobal::GetSoundEnable);
    FunctionX("Game_GetMusicEnable", GameGlobal::GetMusicEnable);
    FunctionX("Game_GetMusicVolume", GameGlobal::GetMusicVolume);
    FunctionX("Game_GetSoundVolume", GameGlobal::GetSoundVolume);
    FunctionX("Game_SetMusicVolume", GameGlobal::SetMusicVolume);
    FunctionX("Game_SetSoundVolume", GameGlobal::SetSoundVolume);
}

} // namespace peldram
