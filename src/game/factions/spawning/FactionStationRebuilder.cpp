/*
 * Queues the stations that the subscribed faction loses and later spawns replacements near where
 * they stood. The faction's UnitLost event leads through the handler to an entry in
 * stationsToRebuild; a check run by a timed routine, or a call that ignores the times, takes
 * entries out and spawns them. The queue and the subscribed faction are the shared state, and
 * without a faction the timed check does nothing.
 */
#include "game/factions/spawning/FactionStationRebuilder.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(FactionStationRebuilder);

void FactionStationRebuilder::Describe(Fields& fields) {
    fields("TimeBeforeRebuild", TimeBeforeRebuild);
    fields("AllowSpawnInActiveScene", AllowSpawnInActiveScene);
}

void FactionStationRebuilder::Awake() {
    const Ref<Faction> found = GetComponentInParent<Faction>();
    if (!found) {
        Log::Error("Faction station rebuilder should be placed on or within a faction ({0})", ToString());
        return;
    }
    SetFaction(found.Get());
}

void FactionStationRebuilder::OnDestroy() {
    // Ends the subscription, so that a later loss does not call a component that is gone.
    SetFaction(nullptr);
}

void FactionStationRebuilder::SetFaction(Faction* value) {
    if (faction == value)
        return;
    // The old faction has to be left before the field changes, since afterwards nothing here
    // refers to it and its losses would still be queued.
    if (faction)
        faction->UnitLost.Unsubscribe(*this, &FactionStationRebuilder::Faction_UnitLost);
    faction = value;
    if (faction)
        faction->UnitLost.Subscribe(*this, &FactionStationRebuilder::Faction_UnitLost);
}

void FactionStationRebuilder::Faction_UnitLost(Unit& lostUnit, Unit* /*destroyerUnit*/, Faction* /*sourceFaction*/) {
    if (lostUnit.GetUnitType() == UnitType::Station)
        TaskToRebuildUnit(lostUnit);
}

void FactionStationRebuilder::TaskToRebuildUnit(Unit& unit) {
    const Ref<EngineWQD> engine = unit.GetEngine() ? unit.GetEngine() : EngineWQD::GetInstance();
    FactionStationRebuilderStationInfo info;
    info.Class = unit.GetUnitClass();
    info.Position = unit.GetTransform().GetPosition();
    info.sector = unit.GetSector();
    info.Rotation = unit.GetTransform().GetRotation();
    // Without an engine the clock counts as 0. With the default delay, a station lost at 1000
    // becomes due once the clock has passed 1600.
    info.RebuildTime = (engine ? engine->ScenarioElapsedTime : 0) + TimeBeforeRebuild;
    info.UnitName = unit.UnitName;
    stationsToRebuild.push_back(std::move(info));
}

void FactionStationRebuilder::StartRebuildRoutine() {
    StartRoutine(rebuildRoutine());
}

Routine FactionStationRebuilder::rebuildRoutine() {
    while (true) {
        RebuildDueStations();
        co_await WaitSeconds(CheckInterval);
    }
}

void FactionStationRebuilder::RebuildDueStations() {
    const Ref<EngineWQD> engine = faction ? faction->GetEngine() : nullptr;
    if (!engine || !EngineWQD::LoadedAndReady)
        return;
    for (std::size_t i = 0; i < stationsToRebuild.size();) {
        const FactionStationRebuilderStationInfo& info = stationsToRebuild[i];
        const bool waitForPlayerToLeave = info.sector && info.sector->IsActive() && !AllowSpawnInActiveScene;
        // An entry due at 1600 still waits at exactly 1600. The index advances only past entries
        // that stay in the list.
        if (waitForPlayerToLeave || info.RebuildTime >= engine->ScenarioElapsedTime) {
            ++i;
            continue;
        }
        // `info` refers into the vector, and the erase moves the next entry into its place, so the
        // entry is copied first. The index stays, as it now names that next entry.
        const FactionStationRebuilderStationInfo due = info;
        stationsToRebuild.erase(stationsToRebuild.begin() + static_cast<std::ptrdiff_t>(i));
        RebuildStation(due);
    }
}

void FactionStationRebuilder::RebuildAll() {
    // The list is taken over before the first spawn, so that a station lost meanwhile joins the
    // member list and not the one being walked.
    const std::vector<FactionStationRebuilderStationInfo> all = std::move(stationsToRebuild);
    stationsToRebuild.clear();
    for (const FactionStationRebuilderStationInfo& info : all)
        RebuildStation(info);
}

Ref<Unit> FactionStationRebuilder::RebuildStation(const FactionStationRebuilderStationInfo& stationInfo) {
    if (!stationInfo.Class || !stationInfo.Class->UnitPrefab || !stationInfo.sector)
        return nullptr;
    const Ref<Unit> unit = WorldHelper::SpawnUnitAndInstallComponentsAtSafePosition(
        *stationInfo.Class->UnitPrefab, *stationInfo.sector, stationInfo.Position, RebuildSpacing, true, true);
    if (unit)
        unit->SetFaction(faction.Get());
    return unit;
}

} // namespace gatewake
