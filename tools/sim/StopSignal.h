#pragma once

#include <string_view>

namespace gatewake {

/// SIGINT and SIGTERM in the simulator. The window library turns both into a quit event that no run reads, so that a
/// drawing run would not stop; here a run either dies of them as any program does, or, once it catches them, stops
/// at the end of its frame and prints what it has.
class StopSignal {
public:
    /// Gives both signals their default action back.
    static void Restore();
    /// From now on both signals only ask the run to stop.
    static void Catch();

    /// Whether a signal has asked the run to stop.
    static bool IsRaised();
    /// "SIGINT" or "SIGTERM"; empty while none has come.
    static std::string_view GetName();
    /// The shell's code for a program ended by the signal: 128 and its number.
    static int GetExitCode();
};

} // namespace gatewake
