/*
 * Turns SIGINT and SIGTERM into a number that a run can poll: after Catch, the handler merely
 * stores the signal's number, and IsRaised, GetName and GetExitCode read it.
 */
#include "StopSignal.h"

#include <csignal>

namespace gatewake {

namespace {

// Of a type that a signal handler may write; 0 means that none has come.
volatile std::sig_atomic_t raised = 0;

extern "C" void remember(int signal) {
    raised = signal;
}

void setAction(void (*action)(int)) {
    std::signal(SIGINT, action);
    std::signal(SIGTERM, action);
}

} // namespace

void StopSignal::Restore() {
    setAction(SIG_DFL);
}

void StopSignal::Catch() {
    setAction(&remember);
}

bool StopSignal::IsRaised() {
    return raised != 0;
}

std::string_view StopSignal::GetName() {
    switch (raised) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    default:
        return {};
    }
}

int StopSignal::GetExitCode() {
    return 128 + raised;
}

} // namespace gatewake
