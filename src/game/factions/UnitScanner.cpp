/*
 * Sweeps a faction's units one per step, looks for units around the current one with a physics
 * query and stores the finds in two maps. NextUnitScan drives a step: it checks the unit at the
 * index, searches from it and advances the index even if nothing was scanned. Both maps share the
 * same item, yet they can come to hold different ones for a unit, since the overall map takes the
 * newest find and the sector map keeps the first.
 */
#include "game/factions/UnitScanner.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <span>

namespace gatewake {

GATEWAKE_COMPONENT(UnitScanner);

void UnitScanner::Awake() {
    if (faction)
        nextUnitToScanIndex = -1;
}

void UnitScanner::SetFaction(Faction* value) {
    if (faction == value)
        return;
    faction = value;
    // Clearing the faction leaves the index alone; NextUnitScan does nothing without a faction
    // anyway.
    if (value)
        nextUnitToScanIndex = -1;
}

void UnitScanner::OnFactionAssigned() {
    nextUnitToScanIndex = -1;
}

void UnitScanner::NextUnitScan() {
    if (!faction || faction->GetUnits().empty())
        return;
    const std::vector<Ref<Unit>>& units = faction->GetUnits();
    // The unit list can shrink between steps, and the index is -1 at the start or one past the end
    // after a round. In those cases the step scans nothing and only advances.
    if (nextUnitToScanIndex >= 0 && nextUnitToScanIndex < std::ssize(units)) {
        const Ref<Unit> unit = units[static_cast<std::size_t>(nextUnitToScanIndex)];
        if (unit && ShouldSearchFromUnit(*unit))
            SearchFromUnit(*unit);
    }
    SetNextUnit();
}

// The faction is compared too, so that a unit which has changed sides is not used for scanning.
bool UnitScanner::ShouldSearchFromUnit(const Unit& unit) const {
    return unit.GetComponents() && unit.GetSector() && faction && unit.GetFaction() == faction;
}

void UnitScanner::SearchFromUnit(Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    const Ref<GameController> controller = GameController::GetInstance();
    if (!holder || !controller)
        return;
    // A buffer shared through EngineWQD with a fixed view for this query; the count is capped to
    // its size, so the copy below cannot run past its end.
    std::span<Ref<Collider>> buffer(EngineWQD::ColliderCache);
    const int found = std::min(Physics::OverlapSphere(unit.GetTransform().GetPosition(), holder->ScanRange,
                                                      controller->SelectableMask, buffer),
                               static_cast<int>(buffer.size()));
    // Copied first: recording a find must not meet a buffer that another query has refilled.
    const std::vector<Ref<Collider>> colliders(buffer.begin(), buffer.begin() + found);
    // A unit with several colliders turns up several times and is recorded each time.
    for (const Ref<Collider>& collider : colliders)
        if (const Ref<Unit> other = collider ? collider->GetComponentInParent<Unit>() : nullptr)
            AddScanResult(unit, *other);
}

void UnitScanner::AddScanResult(Unit& sourceUnit, Unit& unit) {
    auto item = std::make_shared<UnitScannerItem>();
    item->SourceUnit = sourceUnit;
    item->ScannedUnit = unit;
    // Without an engine the find is dated 0.
    const Ref<EngineWQD> engine = faction && faction->GetEngine() ? faction->GetEngine() : EngineWQD::GetInstance();
    item->TimeOfDiscovery = engine ? engine->ScenarioElapsedTime : 0;
    scannedUnits[unit.UniqueId] = item;
    // Filed under the scanning unit's sector, not the found unit's; without a sector the find
    // appears in the overall map only.
    if (const Ref<Sector> sector = sourceUnit.GetSector())
        GetSceneResults(*sector).Add(unit.UniqueId, item);
}

void UnitScanner::SetNextUnit() {
    const int count = faction ? static_cast<int>(faction->GetUnits().size()) : 0;
    // With 3 units the index runs -1, 0, 1, 2, 3, 0: the step at 3 scans nothing and leads back to
    // the start.
    nextUnitToScanIndex = nextUnitToScanIndex >= count ? 0 : nextUnitToScanIndex + 1;
}

OrderedMap<int, std::shared_ptr<UnitScannerItem>>& UnitScanner::GetSceneResults(const Sector& scene) {
    return scannedUnitsByScene[scene.UniqueId];
}

std::vector<std::shared_ptr<UnitScannerItem>> UnitScanner::GetUnitsInScene(const Sector& scene) {
    std::vector<std::shared_ptr<UnitScannerItem>> items;
    // The lookup creates an empty entry for an unknown sector, which is why this method cannot be
    // const.
    for (const auto& [id, item] : GetSceneResults(scene))
        items.push_back(item);
    return items;
}

bool UnitScanner::HasFoundUnit(const Unit* unit) const {
    // Answers for the whole sweep, in whatever sector the find was made. Finds are not removed, so
    // it stays true after the unit has moved out of range.
    return unit && scannedUnits.Contains(unit->UniqueId);
}

} // namespace gatewake
