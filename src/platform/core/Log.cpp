/*
 * Counts errors and passes each message to one replaceable sink shared by the whole program;
 * failures caught by `Guarded` arrive here too.
 */
#include "platform/core/Log.h"

#include "platform/core/Guard.h"

#include <iostream>

namespace gatewake {

namespace {

void printToErrorStream(LogLevel level, const std::string& message) {
    if (level == LogLevel::Info)
        return;
    std::cerr << (level == LogLevel::Error ? "error: " : "warning: ") << message << '\n';
}

// Built on first use, so logging works even while other globals are being constructed.
Log::Sink& currentSink() {
    static Log::Sink sink = printToErrorStream;
    return sink;
}

int errorCount = 0;

} // namespace

void Log::Write(LogLevel level, const std::string& message) {
    if (level == LogLevel::Error)
        ++errorCount;
    // A copy, so that a sink may replace itself.
    const Sink sink = currentSink();
    // An empty sink silences the log, but errors still count.
    if (sink)
        sink(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

int Log::CountErrors() {
    return errorCount;
}

namespace detail {

void ReportFailure(Handle owner, const std::exception& failure) {
    const Object* object = Object::Resolve(owner);
    const std::string name = object ? object->ToString() : "A destroyed object";
    // Written without `Format`, since braces in the failure's text could be read as placeholders.
    Log::Write(LogLevel::Error, name + ": " + failure.what());
}

} // namespace detail

} // namespace gatewake
