/*
 * Copies the position of DestroyedUnit onto this object at each update, and leaves the object
 * where it last stood while that reference is empty.
 */
#include "game/combat/active/ActiveUnitExplosion.h"

#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ActiveUnitExplosion);
GATEWAKE_COMPONENT(ActiveUnitHangarBay);

void ActiveUnitExplosion::Describe(Fields& fields) {
    fields("DestroyedUnit", DestroyedUnit, Optional);
}

void ActiveUnitExplosion::Update() {
    if (DestroyedUnit)
        GetTransform().SetPosition(DestroyedUnit->GetTransform().GetPosition());
}

} // namespace gatewake
