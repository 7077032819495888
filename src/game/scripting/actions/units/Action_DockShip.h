#pragma once

#include "game/scripting/actions/EngineAction.h"

#include <vector>

namespace gatewake {

/// Docks units in a carrier or station, each in list order; one that finds no room stays where it is.
class Action_DockShip : public EngineAction {
public:
    Ref<Unit> Dock;
    std::vector<Ref<Unit>> Units;

    void Describe(Fields& fields) override;
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    void keepIds() override;

private:
    int dockId = -1;
    std::vector<int> unitIds;
};

} // namespace gatewake
