#pragma once

#include "game/scripting/actions/EngineAction.h"

#include <string>

namespace gatewake {

class ComponentClass;

/// Fits a new component into a named bay of a unit, replacing what the bay held, charged and armed if asked.
class Action_InstallComponent : public EngineAction {
public:
    Ref<Unit> TargetUnit;
    /// Content: `ComponentClass`.
    Ref<ComponentClass> componentClass;
    std::string BayName;
    bool AutoChargeComponent = true;
    /// A projectile turret brings the default ammunition of every projectile turret of the unit.
    bool AddAmmoIfPossible = true;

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
