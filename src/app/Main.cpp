/*
 * Turns the command line into a running windowed game and the outcome into an exit code: a normal
 * quit or a request for help gives 0, and an exception derived from std::exception gives 1 with
 * its message on stderr.
 */
#include "platform/core/Format.h"
#include "platform/host/Program.h"

#include <algorithm>
#include <cstdio>
#include <exception>

using namespace gatewake;

namespace {

constexpr std::string_view HelpFlag = "--help";

void PrintHelp() {
    const std::string help = Format("usage: gatewake [--data-dir DIR] [--seed N] [--size WxH] [--touch]\n{0}"
                                    "  --help          prints this and exits\n",
                                    ProgramOptions::Descriptions);
    std::fputs(help.c_str(), stdout);
}

int Run(int argumentCount, char** arguments) {
    const std::span<char* const> words(arguments, argumentCount);
    // Help is looked for before parsing, so it wins even beside a word that would be refused
    // further down. The search starts at index 1, past the program name.
    if (std::ranges::any_of(words.subspan(1), [](const char* word) { return word == HelpFlag; })) {
        PrintHelp();
        return 0;
    }
    const ProgramOptions options = ProgramOptions::Parse(words);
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
