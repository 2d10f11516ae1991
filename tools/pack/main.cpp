/*
 * Passes the arguments, without the program's name, to RunPackTool.
 */
#include "pack/PackCommands.h"

#include <iostream>

int main(int argc, char** argv) {
    return peldram::RunPackTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
