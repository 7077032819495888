#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

/// The description of one objective of a mission.
class MissionObjectiveData : public Component {
public:
    std::string Description;
    /// Its failure does not fail the mission.
    bool IsOptional = false;
    /// Read by nothing in the game logic.
    int Order = 0;
    std::string Title;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
