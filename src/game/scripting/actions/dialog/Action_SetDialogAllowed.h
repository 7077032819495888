#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

class DialogBase;

/// Lets a conversation be opened, or forbids it.
class Action_SetDialogAllowed : public EngineAction {
public:
    Ref<DialogBase> Dialog;
    bool Allowed = true;

    void Describe(Fields& fields) override;
    void Execute() override;
};

} // namespace gatewake
