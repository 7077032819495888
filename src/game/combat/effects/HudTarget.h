#pragma once

#include "game/universe/units/Unit.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Transform.h"

namespace gatewake {

/// What the follow camera looks at: a unit, or a bare place in the world. A small value, copied and never shared.
class HudTarget {
public:
    HudTarget() = default;

    static HudTarget CreateFromUnit(Ref<gatewake::Unit> unit) { return HudTarget(std::move(unit), Vec3(), true); }
    static HudTarget Position(Vec3 position) { return HudTarget({}, position, false); }

    Ref<gatewake::Unit> GetUnit() const { return unit; }
    bool IsUnit() const { return isUnit; }

    /// The unit's place while it exists and is not destroyed, otherwise the stored place; this asks the unit, not
    /// whether the target was made from one.
    Vec3 GetWorldPosition() const {
        if (unit && !unit->IsDestroyed())
            return unit->GetTransform().GetPosition();
        return TargetPosition;
    }

    /// World position of a bare target.
    Vec3 TargetPosition;

private:
    HudTarget(Ref<gatewake::Unit> target, Vec3 position, bool madeFromUnit)
        : TargetPosition(position), unit(std::move(target)), isUnit(madeFromUnit) {}

    Ref<gatewake::Unit> unit;
    bool isUnit = false;
};

} // namespace gatewake
