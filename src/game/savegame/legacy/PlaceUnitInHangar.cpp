// Giving a docked unit a bay again, for files that record only which hangar each unit was docked in.

#include "game/savegame/current/SaveGameReaderExtensions.h"

#include "game/engine/controller/GameController.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Log.h"

namespace gatewake {

namespace {

constexpr int PositionSearchIterations = 4;

} // namespace

void SaveGameReaderExtensions::PlaceUnitInHangar(UnitComponentHolder& unit, UnitHangar* hangar) {
    if (!hangar)
        return;
    // Each call takes the best bay that is free at that moment, so earlier entries choose first.
    if (const Ref<UnitHangarBay> bay = hangar->GetBestUnoccupiedBay(unit)) {
        unit.SetDockedInHangarBay(bay.Get());
        return;
    }
    Log::Warning("Could not find a bay for unit.: {0}.. Placing unit nearby...", unit);
    const Ref<UnitComponentHolder> carrier = hangar->GetUnitComponents();
    const Ref<Unit> carrierUnit = carrier ? carrier->GetUnit() : nullptr;
    const Ref<Unit> placed = unit.GetUnit();
    const Ref<GameController> controller = GameController::GetInstance();
    if (!carrierUnit || !placed || !controller)
        return;
    placed->GetTransform().SetPosition(PhysicsNonOverlappingPositionFinder::Find(
        carrierUnit->GetTransform().GetPosition(), UnitExtensions::GetShieldRingRadius(*placed),
        controller->NonOVerlappingUnitsMask, PositionSearchIterations));
}

} // namespace gatewake
