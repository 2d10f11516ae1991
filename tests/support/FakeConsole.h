// The other end of the developer console's connection: a real TCP server, driven step by step by its owner. It listens
// on a loopback address of this process's own, because every other running host tries the default one.
#pragma once

#include "services/console/FrameReader.h"

#include <functional>
#include <optional>

namespace peldram {

class TestHost;

class FakeConsole {
public:
    FakeConsole();
    FakeConsole(const FakeConsole&) = delete;
    FakeConsole& operator=(const FakeConsole&) = delete;
    ~FakeConsole();

    static std::string Address();
    static std::string Frame(std::string_view text, std::string_view data);

    // Takes the game's connection and runs frames until the game knows of it. Throws when there is none.
    void Accept(TestHost& host);
    // The same for a game in another process.
    void Accept();
    bool IsCalled(int withinMilliseconds) const;
    void HangUp();

    void Write(std::string_view bytes) const;
    // Nothing when the game has hung up, or sends nothing for several seconds.
    std::optional<TcpMessage> Read() const;
    bool HasInput() const;

private:
    bool ReadExactly(std::string& bytes, std::size_t size) const;

    int mListener;
    int mConnection = -1;
};

// Runs frames, at a pace that lets the network keep up, until the condition holds or several real seconds have passed.
[[nodiscard]] bool AwaitNetwork(TestHost& host, const std::function<bool()>& condition);

} // namespace peldram
