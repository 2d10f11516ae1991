#include "app/Program.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace peldram;
    try {
        const std::optional<CommandLine> commandLine = CommandLine::Parse(argc, argv);
        return commandLine ? RunProgram(*commandLine) : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "peldram: %s\n", e.what());
        return dynamic_cast<const UsageError*>(&e) ? 2 : 1;
    }
}
