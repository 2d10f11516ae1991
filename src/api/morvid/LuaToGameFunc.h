// The functions of the global script table Morvid. Each topic has a file of its own in this folder, whose Add function
// runs while the table is open.
#pragma once

namespace peldram {

struct LuaToGameFunc {
    static void Register();

private:
    // Modules, definition and language files, protected calls and the truth test.
    static void AddModuleFunctions();
    // Timers, global events, clocks and the pacing of the collector.
    static void AddTimerFunctions();
    static void AddFileFunctions();
    static void AddDeviceFunctions();
    static void AddSceneFunctions();
    static void AddAssetFunctions();
    static void AddLogFunctions();
    static void AddSoundFunctions();
    // The developer console.
    static void AddConsoleFunctions();
    static void AddAdFunctions();
    // Analytics and the consent form.
    static void AddAnalyticsFunctions();
};

} // namespace peldram
