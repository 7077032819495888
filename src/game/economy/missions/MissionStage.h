#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

/// A stage of a designed mission, on a child object of the mission.
class MissionStage : public Component {
public:
    /// Entering the stage finishes the mission.
    bool CompletesMission = false;
    /// What the mission screen shows for the current stage.
    std::string JournalEntry;
    /// The outcome when the stage finishes the mission.
    bool MissionSuccess = true;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
