/*
 * Goes through the engine's units and logs an error for each one, planets aside, whose position
 * relative to its parent leaves a square around the origin. Half the side of that square comes
 * from the universe bounds settings. Units are only reported, never moved.
 */
#include "game/universe/units/UnitOutOfBoundsValidator.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/UniverseBoundsSettings.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"

namespace gatewake {

namespace {

float upperBound() {
    return EngineWQD::GetInstance()->GetGameSettings().universeBoundsSettings->MaxUnitDistanceFromOriginUpperBound;
}

} // namespace

void UnitOutOfBoundsValidator::Validate() {
    const float bound = upperBound();
    // A copy: the check only reads, but the registry is the engine's.
    const std::vector<Ref<Unit>> units = EngineWQD::GetInstance()->GetUnits();
    for (const Ref<Unit>& unit : units) {
        if (!unit || unit->GetUnitType() == UnitType::Planet)
            continue;
        // Relative to the parent: the sector, or the bay the unit is docked in.
        if (!IsLocalPositionWithinBounds(bound, unit->GetTransform().GetLocalPosition()))
            OutputOutOfBoundsError(*unit);
    }
}

bool UnitOutOfBoundsValidator::IsLocalPositionWithinBounds(float maxDistance, const Vec3& localPosition) {
    // Both ends are excluded: with a maximum of 100, an x of 99.9 passes while 100 and -100 fail.
    return -maxDistance < localPosition.x && localPosition.x < maxDistance && -maxDistance < localPosition.z &&
           localPosition.z < maxDistance;
}

bool UnitOutOfBoundsValidator::IsSectorPositionWithinBounds(const Sector& sector, const Vec3& worldPosition) {
    // A unit at x 1050 in a sector at x 1000 is tested as 50.
    return IsLocalPositionWithinBounds(upperBound(), worldPosition - sector.GetTransform().GetPosition());
}

void UnitOutOfBoundsValidator::OutputOutOfBoundsError(const Unit& unit) {
    Log::Error("Unit \"{0}\" out of sector bounds", unit);
}

} // namespace gatewake
