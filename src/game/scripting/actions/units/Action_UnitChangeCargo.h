#pragma once

#include "game/economy/cargo/UnitCargoLoadout.h"
#include "game/scripting/actions/EngineAction.h"

#include <vector>

namespace gatewake {

/// Adds a list of cargo to a unit's bay.
class Action_UnitChangeCargo : public EngineAction {
public:
    /// Content: `Unit`.
    Ref<Unit> unit;
    std::vector<UnitCargoLoadoutItem> CargoItems;
    bool IgnoreCargoCapacity = false;

    void Describe(Fields& fields) override;
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    void keepIds() override;

private:
    int unitId = -1;
};

} // namespace gatewake
