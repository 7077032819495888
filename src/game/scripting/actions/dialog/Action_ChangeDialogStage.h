#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

class DialogStage;

/// Shows a stage of a conversation on the comms screen, the game paused meanwhile; without a stage, closes the
/// screen and lets the game run on.
class Action_ChangeDialogStage : public EngineAction {
public:
    Ref<DialogStage> Stage;

    void Describe(Fields& fields) override;
    void Execute() override;
};

} // namespace gatewake
