/*
 * Does the requisition point sums of a faction and places its new stations. Available points are
 * the scaled provision less the cost of living units, worked out afresh from the unit list at each
 * call. A station build takes a plan from the world's station seeder, pays for it, then spawns the
 * unit and gives it sector, position and owner. The build clocks kept here are in scenario time
 * and do nothing without an engine.
 */
#include "game/factions/ai/FactionAIBase.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/worldgen/StationBuild.h"
#include "game/worldgen/WorldStationSeeder.h"
#include "platform/core/Enum.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace gatewake {

// ---- Requisition points ----

int FactionAIBase::GetUnscaledRpProvision() const {
    if (!faction)
        return 0;
    int total = faction->AdditionalRpProvision;
    for (const Ref<Unit>& unit : faction->GetUnits())
        if (unit)
            total += unit->RpProvision;
    // A faction of no type has no base provision to add, so a missing type info is an error only
    // past this point.
    if (faction->factionType == FactionType::None)
        return total;
    // The points from the faction and its units still count when the type info is missing; just
    // the base is left out.
    if (!factionTypeInfo) {
        Log::Error("Could not find engine faction type to apply rp provision: {0}", EnumName(faction->factionType));
        return total;
    }
    return total + factionTypeInfo->BaseRpProvision;
}

int FactionAIBase::GetTotalRpProvision() const {
    if (!faction)
        return 0;
    const double worldMultiplier = engine && engine->world ? engine->world->AIRequisitionPointMultiplier : 1.0;
    // The product is kept as a double and converted once, so a fraction from the first multiplier
    // still counts in the second: 3 points at 1.5 and 2 come to 9, where rounding down early would
    // give 8.
    return ToInt(static_cast<double>(GetUnscaledRpProvision()) * faction->RequisitionPointMultiplier * worldMultiplier);
}

int FactionAIBase::GetTotalRpUsage() const {
    if (!faction)
        return 0;
    int total = 0;
    // A destroyed unit may still be in the list; it uses no points.
    for (const Ref<Unit>& unit : faction->GetUnits())
        if (unit && unit->IsValidAndNotDestroyed() && unit->GetUnitClass())
            total += unit->GetUnitClass()->RpCost;
    return total;
}

int FactionAIBase::GetAvailableRequisitionPoints() const {
    // Negative when the units cost more than the faction provides: 50 provided and 60 used gives
    // -10.
    return GetTotalRpProvision() - GetTotalRpUsage();
}

int FactionAIBase::CalculateAvailableRp(float percentage) const {
    // The percentage is a fraction, not a number out of a hundred: 0.5 of 40 available points
    // gives 20.
    return RoundToInt(static_cast<double>(GetAvailableRequisitionPoints()) * percentage);
}

void FactionAIBase::CalculateRpUsageAndProvision() const {
    (void)CalculateAvailableRp(1);
}

// ---- Building ----

void FactionAIBase::BuildStations() {
    // The plan takes the faction's credits into account, since its price is charged below.
    const std::optional<StationBuild> plan = GetNextStationBuild(true);
    if (!plan || !plan->unitClass || !plan->sector || !faction)
        return;
    SetLastBuiltUnitTimeToCurrent();
    // The cost is widened before it is negated; a negative amount is money paid out.
    faction->ApplyTransaction(-static_cast<std::int64_t>(plan->unitClass->SaleCost),
                              FactionTransactionType::ShipPurchase, nullptr, nullptr, nullptr, plan->unitClass.Get());
    BuildStation(*plan, true, true);
}

std::optional<StationBuild> FactionAIBase::GetNextStationBuild(bool considerCredits) const {
    if (!factionTypeInfo) {
        Log::Error("{0}: Cannot determine station to build. Not faction type defined", GetGameObject());
        return std::nullopt;
    }
    if (!engine || !faction)
        return std::nullopt;
    return WorldStationSeeder::GetNewStationBuild(*engine, *faction, considerCredits,
                                                  factionTypeInfo->GetAllowableStationPurposesFlags());
}

Ref<Unit> FactionAIBase::BuildStation(const StationBuild& stationToBuild, bool cargoLoadout, bool underConstruction) {
    // All tests on the plan come before the spawn, so that a bad plan leaves no stray unit in the
    // world.
    if (!stationToBuild.unitClass || !stationToBuild.unitClass->UnitPrefab || !stationToBuild.sector)
        return nullptr;
    const Ref<Unit> unit = WorldHelper::SpawnUnitAndInstallComponents(*stationToBuild.unitClass->UnitPrefab,
                                                                      cargoLoadout, underConstruction);
    if (!unit)
        return nullptr;
#ifndef NDEBUG
    // Must run before the unit is moved and needs the unit itself, whose own colliders it leaves
    // out of the search.
    reportOverlappingStation(stationToBuild, *unit);
#endif
    unit->SetSector(stationToBuild.sector.Get());
    unit->GetTransform().SetPosition(stationToBuild.Position);
    unit->SetFaction(faction.Get());
    // Comes after the sector is set, because the number is drawn from the sector the station
    // stands in.
    if (UnitExtensions::StationShouldBeNumbered(*unit))
        if (const Ref<UnitComponentHolder> holder = unit->GetComponents())
            holder->UpdateStationUnitClassNumberFromCurrentSceneIfNotSet();
    return unit;
}

void FactionAIBase::reportOverlappingStation(const StationBuild& stationToBuild, const Unit& unit) const {
    // Turrets are planned beside the station they guard; any other station must keep its distance.
    if (stationToBuild.unitClass->stationPurpose == StationPurpose::Defence || !engine)
        return;
    const Ref<GameController> controller = GameController::GetInstance();
    const LayerMask mask = controller ? controller->NonOVerlappingUnitsMask : LayerMask{};
    const int found =
        Physics::OverlapSphere(stationToBuild.Position, engine->GetGameSettings().MinDistanceBetweenStations, mask,
                               EngineWQD::ColliderCache, Triggers::Include);
    // Bounded by the hit count as well as by the shared cache's size, so neither stale entries nor
    // slots past its end are read.
    for (int i = 0; i < found && i < EngineWQD::ColliderCacheSize; ++i) {
        // The new station already exists, at its prefab's place until the caller moves it: near the centre of a
        // sector at the world's origin its own colliders would lie within the clearance.
        const Ref<Collider> collider = EngineWQD::ColliderCache[i];
        if (!collider || collider->GetGameObject().IsWithin(unit.GetGameObject()))
            continue;
        // One error per station is enough, so the search ends at the first foreign collider.
        Log::Error("WorldStationSeeder returned overlapping station {0}", unit);
        return;
    }
}

void FactionAIBase::SetLastBuiltUnitTimeToCurrent() {
    if (engine)
        lastBuiltUnitTime = engine->ScenarioElapsedTime;
}

void FactionAIBase::SetNextBuildUnitsTime() {
    if (!engine)
        return;
    const FactionSettings& settings = Faction::GetFactionSettings();
    // Counted from now, not from the previous due time, so missed rounds do not pile up. With an
    // interval of 60 to 120, a call at 1000 sets a time from 1060 to 1120.
    nextBuildUnitsTime = engine->ScenarioElapsedTime +
                         Random::Shared().Range(settings.MinAIBuildUnitsInterval, settings.MaxAIBuildUnitsInterval);
}

// Just logs; the build is not stopped. A turret passes when the faction has at least one station
// in the same sector that is not itself a turret.
void FactionAIBase::ValidateNewStationBuild(const UnitClass& unitClass, const Sector& sector) const {
    if (unitClass.stationPurpose != StationPurpose::Defence || !faction)
        return;
    const std::vector<Ref<Unit>>* stations = faction->GetUnitsByType(UnitType::Station);
    if (stations)
        for (const Ref<Unit>& station : *stations)
            if (station && station->GetSector() == &sector && station->GetUnitClass() &&
                station->GetUnitClass()->stationPurpose != StationPurpose::Defence)
                return;
    Log::Error("Faction is building turret where no station to defend");
}

} // namespace gatewake
