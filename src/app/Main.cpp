#include "platform/host/Program.h"

#include <cstdio>
#include <exception>

using namespace gatewake;

namespace {

int Run(int argumentCount, char** arguments) {
    const ProgramOptions options = ProgramOptions::Parse(std::span(arguments, argumentCount));
    if (!options.rest.empty())
        throw HostError("Unexpected argument \"" + options.rest.front() +
                        "\"; the options are --data-dir DIR, --seed N, "
                        "--size WxH and --touch.");
    Program program(options, Presentation::Windowed);
    // TODO(game): start the game's own first scene rather than the sample.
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
