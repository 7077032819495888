#pragma once

#include "platform/core/Format.h"

#include <functional>

namespace gatewake {

enum class LogLevel { Info, Warning, Error };

/// The program's log. Patterns are those of `Format`. An error is a fault: tests and tools fail on one.
class Log {
public:
    using Sink = std::function<void(LogLevel level, const std::string& message)>;

    template <class... Args>
    static void Info(std::string_view pattern, const Args&... arguments) {
        Write(LogLevel::Info, Format(pattern, arguments...));
    }

    template <class... Args>
    static void Warning(std::string_view pattern, const Args&... arguments) {
        Write(LogLevel::Warning, Format(pattern, arguments...));
    }

    template <class... Args>
    static void Error(std::string_view pattern, const Args&... arguments) {
        Write(LogLevel::Error, Format(pattern, arguments...));
    }

    static void Write(LogLevel level, const std::string& message);

    /// Returns the sink that it replaces. The first one prints warnings and errors to the error stream.
    static Sink SetSink(Sink sink);
    /// Errors written since the program started.
    static int CountErrors();
};

} // namespace gatewake
