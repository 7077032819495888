#include "SimCommand.h"
#include "StopSignal.h"

#include "platform/core/Log.h"
#include "platform/host/Program.h"

#include <algorithm>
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

std::vector<std::string_view> CollectSwitches() {
    std::vector<std::string_view> switches;
    for (const SimCommand* command : SimCommand::GetAll())
        switches.insert(switches.end(), command->switches.begin(), command->switches.end());
    return switches;
}

/// The shared options know no switch without a value: the subcommands' own are taken out first and handed on after
/// the other arguments, in the order they came.
ProgramOptions ParseOptions(int argumentCount, char** arguments) {
    const std::vector<std::string_view> switches = CollectSwitches();
    std::vector<char*> others;
    std::vector<std::string> taken;
    for (char* argument : std::span(arguments, argumentCount)) {
        if (std::ranges::find(switches, std::string_view(argument)) != switches.end() && !others.empty())
            taken.emplace_back(argument);
        else
            others.push_back(argument);
    }
    const std::vector<std::string_view> flags = CollectFlags();
    ProgramOptions options = ProgramOptions::Parse(others, flags);
    options.rest.insert(options.rest.end(), taken.begin(), taken.end());
    return options;
}

int Run(int argumentCount, char** arguments, SimResult& result) {
    const ProgramOptions options = ParseOptions(argumentCount, arguments);
    if (options.rest.empty())
        throw HostError("Name a subcommand: " + ListCommands() + ".");
    const SimCommand* command = SimCommand::Find(options.rest.front());
    if (!command)
        throw HostError("Unknown subcommand \"" + options.rest.front() + "\"; the subcommands are " + ListCommands() +
                        ".");
    const std::span<const std::string> commandArguments = std::span(options.rest).subspan(1);
    Program program(options,
                    command->DrawsPictures(commandArguments) ? Presentation::Offscreen : Presentation::Headless);
    // Opening a window for the pictures lets the window library take both signals; a run that does not catch them
    // dies of them, as any program does.
    StopSignal::Restore();
    const int exitCode = command->run(commandArguments, result);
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
