#pragma once

#include <string>
#include <string_view>

namespace gatewake {

class GameObject;
class Object;

/// The gate of verbose logging: messages above the verbose level are dropped, and level -1 always passes.
class LogWrapper {
public:
    /// Set to its start value again between games.
    static inline int VerboseLevel = 1;

    /// True in a development build only; code asks it before writing its verbose messages.
    static bool LogMsgs();

    static void Log(std::string_view message, const GameObject* context, int msgVerboseLevel);
    /// Level -1, without context.
    static void Log(std::string_view message);
    /// An object as a message names it: "NULL" for none.
    static std::string NameOrNull(const Object* object);
};

} // namespace gatewake
