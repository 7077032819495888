#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

class DialogBase;
class DialogStage;

/// Changes the stage at which a conversation opens.
class Action_SetDialogEntry : public EngineAction {
public:
    Ref<DialogBase> Dialog;
    Ref<DialogStage> EntryStage;

    void Describe(Fields& fields) override;
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;
};

} // namespace gatewake
