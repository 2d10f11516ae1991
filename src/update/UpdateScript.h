// The update script in a Lua state of its own. Every call is protected, and its error goes to the debug channel.
//
// During a run the stack holds the message handler and one value: the next step, or else the exit.
#pragma once

#include "platform/binding/LuaState.h"
#include "update/tasks/AsyncTask.h"

namespace peldram {

class GameUpdater;

class UpdateScript {
public:
    explicit UpdateScript(GameUpdater& runner);

    // Begins a run: runs the extra script, and makes the script's main chunk the next step. Globals stay as the last
    // run left them. This and the next two that return a bool give false when the run cannot go on.
    bool DoLoadUpdate(const std::optional<std::string>& script, const std::optional<std::string>& extraScript);

    bool HasStep() const;
    bool RunStep();
    // Asks the script for its next step or its exit. `task` is null when there has been none.
    bool onDownloadFinished(const AsyncTask* task);
    // Nothing when the value is no number.
    std::optional<int> Exit() const;

    void onProgress(std::int64_t bytesDone);
    void onDialogUpdate();
    void onDialogButtonClick(std::string_view functionName);

private:
    lua_State* State() const { return mState.Main(); }
    bool PushCallback(const char* name);
    bool Call(int arguments, int results);

    LuaState mState;
};

} // namespace peldram
