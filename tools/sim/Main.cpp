#include "SimCommand.h"

#include "platform/core/Log.h"
#include "platform/host/Program.h"

#include <cstdio>
#include <exception>

using namespace gatewake;

namespace {

std::string ListCommands() {
    std::string list;
    for (const SimCommand* command : SimCommand::GetAll())
        list += std::string(list.empty() ? "" : ", ") + std::string(command->name) + " (" +
                std::string(command->summary) + ")";
    return list;
}

std::vector<std::string_view> CollectFlags() {
    std::vector<std::string_view> flags;
    for (const SimCommand* command : SimCommand::GetAll())
        flags.insert(flags.end(), command->flags.begin(), command->flags.end());
    return flags;
}

int Run(int argumentCount, char** arguments, SimResult& result) {
    const std::vector<std::string_view> flags = CollectFlags();
    const ProgramOptions options = ProgramOptions::Parse(std::span(arguments, argumentCount), flags);
    if (options.rest.empty())
        throw HostError("Name a subcommand: " + ListCommands() + ".");
    const SimCommand* command = SimCommand::Find(options.rest.front());
    if (!command)
        throw HostError("Unknown subcommand \"" + options.rest.front() + "\"; the subcommands are " + ListCommands() +
                        ".");
    Program program(options, command->drawsPictures ? Presentation::Offscreen : Presentation::Headless);
    const int exitCode = command->run(std::span(options.rest).subspan(1), result);
    // Whatever logs an error is a fault, even in a run that otherwise succeeds.
    result.Set("loggedErrors", Log::CountErrors());
    return exitCode == 0 && Log::CountErrors() > 0 ? 1 : exitCode;
}

} // namespace

int main(int argumentCount, char** arguments) {
    SimResult result;
    int exitCode = 1;
    try {
        exitCode = Run(argumentCount, arguments, result);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gatewake-sim: %s\n", error.what());
        result.Set("error", std::string_view(error.what()));
    }
    std::printf("%s\n", result.ToJson().c_str());
    return exitCode;
}
