// The settings and flags that the whole process shares, and the player's stored audio preferences.
#pragma once

#include "core/Service.h"
#include "core/settings/UJsonBase.h"

#include <functional>
#include <optional>

namespace peldram {

struct JsonGamePrefs final : UJsonBase<JsonGamePrefs> {
    static constexpr std::string_view kName = "JsonGamePrefs";

    bool mEnableMusic = true;
    bool mEnableSound = true;
    bool mEnableVoice = true;
    // Percent.
    std::int32_t mMusicVolume = 30;
    std::int32_t mSoundVolume = 100;
    std::int32_t mVoiceVolume = 100;

private:
    std::vector<StoredField> StoredFields() override;
};

class GameGlobal : public Service<GameGlobal> {
public:
    // The layer of the UI, and its culling mask.
    static constexpr std::int32_t Gui2Culling = 11;
    static constexpr std::int32_t nUiCamera2Culling = 1 << Gui2Culling;

    GameGlobal();

    // Developer flags. Letter case does not matter, and an unknown flag is off.
    static void SetGmGlobalFlag(std::string_view name, bool value);
    static bool IsGmGlobalFlag(std::string_view name);

    static JsonGamePrefs& LoadConfig();
    // Tells the developer console what it may read.
    static void DescribeStatics();
    static void OnBeginScene() { LoadConfig(); }

    // Until the preferences are loaded everything is on at full volume, and the setters do nothing.
    static bool GetMusicEnable() { return GetSwitch(&JsonGamePrefs::mEnableMusic); }
    static bool GetSoundEnable() { return GetSwitch(&JsonGamePrefs::mEnableSound); }
    static bool GetVoiceEnable() { return GetSwitch(&JsonGamePrefs::mEnableVoice); }
    static float GetMusicVolume() { return GetVolume(&JsonGamePrefs::mMusicVolume); }
    static float GetSoundVolume() { return GetVolume(&JsonGamePrefs::mSoundVolume); }
    static float GetVoiceVolume() { return GetVolume(&JsonGamePrefs::mVoiceVolume); }
    static void SetMusicEnable(bool on);
    static void SetSoundEnable(bool on);
    static void SetVoiceEnable(bool on);
    static void SetMusicVolume(float v);
    static void SetSoundVolume(float v);
    static void SetVoiceVolume(float v);

    std::int32_t FPS = 60;
    // The frame rate that the scene loader goes back to.
    std::int32_t mSaveFPS = FPS;
    // 1 once the consent check has placed the player in the European Economic Area.
    std::int32_t IsEEA = 0;
    std::int32_t NoADS = 0;
    std::int32_t TestADS = 0;
    // The option server's address. Scripts may set none.
    std::optional<std::string> OptIP;
    // Scripts can start music only while this is above 0.
    std::int32_t SwitchMusic = 1;
    bool IsAppExit = false;
    bool IsAppStarted = false;
    bool IsEnableAtlasAutoUnload = true;

    // How the audio manager hears of a change. Either may be empty.
    std::function<void()> onMusicChanged;
    std::function<void()> onSoundChanged;

private:
    static bool GetSwitch(bool JsonGamePrefs::*field);
    static float GetVolume(std::int32_t JsonGamePrefs::*field);
    template <class T>
    static void Store(T JsonGamePrefs::*field, T value, const std::function<void()>& notify);

    std::map<std::string, bool> mGmFlagDict;
    JsonGamePrefs* mJsonCfg = nullptr;
};

} // namespace peldram
