#pragma once

#include <string>

namespace gatewake {

/// A button the mission screen shows for a mission: its label and the mission operation it invokes.
struct MissionOption {
    std::string Title;
    std::string MethodName;
};

} // namespace gatewake
