/*
 * The static functions here work on the one object that Current() returns. Audio getters and
 * setters reach the preferences through mJsonCfg, which is null until LoadConfig sets it, and the
 * setters all go through Store. Volumes are fractions for callers but whole percentages in
 * storage.
 */
#include "core/settings/GameGlobal.h"

#include "core/BuildSettings.h"
#include "core/Numbers.h"
#include "core/StaticProperties.h"
#include "core/Text.h"

namespace peldram {
namespace {

// 0.5 is stored as 50. No limit is applied here, so 1.5 is stored as 150 and reads back as 1.5.
std::int32_t ToPercent(float volume) {
    return Truncate(volume * 100);
}

} // namespace

// These names are the keys in the saved file. Renaming one makes values saved under the old key go
// unread, and the default stays in force.
std::vector<UJsonBaseC::StoredField> JsonGamePrefs::StoredFields() {
    return {{"mEnableMusic", &mEnableMusic}, {"mEnableSound", &mEnableSound}, {"mEnableVoice", &mEnableVoice},
            {"mMusicVolume", &mMusicVolume}, {"mSoundVolume", &mSoundVolume}, {"mVoiceVolume", &mVoiceVolume}};
}

GameGlobal::GameGlobal() : OptIP(BuildSettings::Text("option_server")) {}

void GameGlobal::SetGmGlobalFlag(std::string_view name, bool value) {
    // The name is folded here and in the lookup alike; folding in only one of them would make
    // flags set in mixed case impossible to find.
    Current().mGmFlagDict[FoldCase(name)] = value;
}

bool GameGlobal::IsGmGlobalFlag(std::string_view name) {
    const auto found = Current().mGmFlagDict.find(FoldCase(name));
    return found != Current().mGmFlagDict.end() && found->second;
}

JsonGamePrefs& GameGlobal::LoadConfig() {
    // From here on the getters answer from the preferences instead of their fallbacks, and the
    // setters take effect.
    Current().mJsonCfg = &JsonGamePrefs::GetInstance();
    return *Current().mJsonCfg;
}

// The member pointer picks the field, so one body with one null check serves all three switches.
bool GameGlobal::GetSwitch(bool JsonGamePrefs::*field) {
    const JsonGamePrefs* prefs = Current().mJsonCfg;
    return !prefs || prefs->*field;
}

float GameGlobal::GetVolume(std::int32_t JsonGamePrefs::*field) {
    const JsonGamePrefs* prefs = Current().mJsonCfg;
    // Converted before dividing, since the integer division 30 / 100 would give 0.
    return prefs ? static_cast<float>(prefs->*field) / 100 : 1;
}

template <class T>
void GameGlobal::Store(T JsonGamePrefs::*field, T value, const std::function<void()>& notify) {
    JsonGamePrefs* prefs = Current().mJsonCfg;
    if (!prefs)
        return;
    // The order matters: a listener that calls the getters must find the new value. The save is
    // put off while a guard on the preferences is open, but the listener is still told at once.
    prefs->*field = value;
    prefs->Flush();
    if (notify)
        notify();
}

void GameGlobal::SetMusicEnable(bool on) {
    Store(&JsonGamePrefs::mEnableMusic, on, Current().onMusicChanged);
}

void GameGlobal::SetSoundEnable(bool on) {
    Store(&JsonGamePrefs::mEnableSound, on, Current().onSoundChanged);
}

void GameGlobal::SetVoiceEnable(bool on) {
    // Voice has no listener, so an empty function is passed and Store skips the call.
    Store(&JsonGamePrefs::mEnableVoice, on, {});
}

void GameGlobal::SetMusicVolume(float v) {
    Store(&JsonGamePrefs::mMusicVolume, ToPercent(v), Current().onMusicChanged);
}

void GameGlobal::SetSoundVolume(float v) {
    Store(&JsonGamePrefs::mSoundVolume, ToPercent(v), Current().onSoundChanged);
}

void GameGlobal::SetVoiceVolume(float v) {
    Store(&JsonGamePrefs::mVoiceVolume, ToPercent(v), {});
}

void GameGlobal::DescribeStatics() {
    // Captures which member to read, not its value, so each call of the reader gives the value of
    // that moment.
    const auto field = [](auto member) { return [member] { return StaticText(Current().*member); }; };
    StaticProperties::Add("GameGlobal", {{"platform", [] { return StaticText("Android"); }},
                                         {"Gui2Culling", [] { return StaticText(Gui2Culling); }},
                                         {"nUiCamera2Culling", [] { return StaticText(nUiCamera2Culling); }},
                                         {"FPS", field(&GameGlobal::FPS)},
                                         {"IsEEA", field(&GameGlobal::IsEEA)},
                                         {"NoADS", field(&GameGlobal::NoADS)},
                                         {"TestADS", field(&GameGlobal::TestADS)},
                                         {"OptIP", field(&GameGlobal::OptIP)},
                                         {"SwitchMusic", field(&GameGlobal::SwitchMusic)},
                                         {"IsAppExit", field(&GameGlobal::IsAppExit)},
                                         {"IsAppStarted", field(&GameGlobal::IsAppStarted)},
                                         {"IsEnableAtlasAutoUnload", field(&GameGlobal::IsEnableAtlasAutoUnload)}});
}

} // namespace peldram
