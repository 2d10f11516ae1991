// The program's options.
#pragma once

#include "app/Host.h"

#include <optional>
#include <stdexcept>

namespace peldram {

// The program was asked for something it cannot do. The text is one line for the person who asked.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    // Nothing when the help was asked for and has been printed. Throws UsageError.
    static std::optional<CommandLine> Parse(int argc, const char* const* argv);

    HostOptions host;
    std::optional<std::int64_t> frames;
    std::string screenshot;
    std::string input;
    bool log = false;
};

} // namespace peldram
