// Runs another program, without a shell, and collects what it prints to either stream.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peldram {

class Process {
public:
    explicit Process(std::vector<std::string> arguments);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    // Kills it if it still runs.
    ~Process();

    // Waits until it has printed the text; false when it ends without.
    bool AwaitOutput(std::string_view text);
    void Signal(int signal) const;
    // The processor time that it has used so far, while it runs.
    double CpuSeconds() const;
    // A memory figure of the system's status of it, such as "VmHWM", in kB, while it runs.
    long StatusKilobytes(std::string_view field) const;
    // Waits for its end and gives its exit status, or minus the signal that ended it.
    int Wait();
    // The same, or nothing when it still runs after that long.
    std::optional<int> WaitFor(std::chrono::milliseconds limit);

    int Id() const { return mId; }
    const std::string& Output() const { return mOutput; }

private:
    bool ReadSome();

    int mId = 0;
    int mPipe = -1;
    std::string mOutput;
};

} // namespace peldram
