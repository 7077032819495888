#include "platform/core/Format.h"
#include "platform/host/Program.h"

#include <cstdio>
#include <exception>

using namespace gatewake;

namespace {

int Run(int argumentCount, char** arguments) {
    const ProgramOptions options = ProgramOptions::Parse(std::span(arguments, argumentCount));
    if (!options.rest.empty())
        throw HostError(
            Format("Unexpected argument \"{0}\"; the options are {1}.", options.rest.front(), ProgramOptions::Summary));
    Program program(options, Presentation::Windowed);
    program.Start();
    program.RunUntilQuit();
    return 0;
}

} // namespace

int main(int argumentCount, char** arguments) {
    try {
        return Run(argumentCount, arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gatewake: %s\n", error.what());
        return 1;
    }
}
