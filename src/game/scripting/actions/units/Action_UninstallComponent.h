#pragma once

#include "game/scripting/actions/EngineAction.h"

#include <string>
#include <vector>

namespace gatewake {

/// Destroys the components installed in the named bays of a unit.
class Action_UninstallComponent : public EngineAction {
public:
    Ref<Unit> TargetUnit;
    std::vector<std::string> BayNames;

    void Describe(Fields& fields) override;
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    void keepIds() override;

private:
    int targetUnitId = -1;
};

} // namespace gatewake
