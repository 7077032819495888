#include "game/util/LogWrapper.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

namespace {

constexpr int StartVerboseLevel = 1;
/// The level that every build writes.
constexpr int AlwaysLogged = -1;

const StaticReset reset{[] { LogWrapper::VerboseLevel = StartVerboseLevel; }};

} // namespace

std::string LogWrapper::NameOrNull(const Object* object) {
    return object ? object->ToString() : std::string("NULL");
}

bool LogWrapper::LogMsgs() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void LogWrapper::Log(std::string_view message, const GameObject* context, int msgVerboseLevel) {
    if (msgVerboseLevel != AlwaysLogged && msgVerboseLevel > VerboseLevel)
        return;
    // Written as it stands: a message is not a pattern, and may hold braces.
    std::string line(message);
    if (context)
        line += " (" + context->GetPath() + ")";
    gatewake::Log::Write(LogLevel::Info, line);
}

void LogWrapper::Log(std::string_view message) {
    Log(message, nullptr, AlwaysLogged);
}

} // namespace gatewake
