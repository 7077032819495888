#pragma once

#include "game/scripting/actions/EngineAction.h"
#include "platform/core/Vec3.h"

namespace gatewake {

/// Puts a unit at a place given relative to another unit, in that unit's sector, and its AI group around it when it
/// leads one.
class Action_PositionUnitRelative : public EngineAction {
public:
    /// World units: no other unit may lie within this of a safe place.
    static constexpr float SafePlacementRadius = 50;
    /// Rings of attempts around the wanted place.
    static constexpr int SafePlacementRings = 4;

    Ref<Unit> TargetUnit;
    Ref<Unit> RelativeToUnit;
    /// In the reference unit's frame, world units.
    Vec3 RelativePosition;
    /// Only the reference unit's heading turns the offset, so that the place lies at its height.
    bool UseYRotOnly = true;
    /// Moves the place to the nearest one that no unit takes.
    bool UseSafePos = true;

    void Describe(Fields& fields) override;
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    void keepIds() override;

private:
    Vec3 destination(const Unit& reference) const;

    int targetUnitId = -1;
    int relativeToUnitId = -1;
};

} // namespace gatewake
