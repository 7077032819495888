/*
 * Scans for units around the player at an interval and drops the HUD's target once it may no
 * longer be held. Update passes the player's unit to UpdateTargetting, which runs a scan when one
 * is due and checks the target each time. A scan refills scannedUnitCache, sums it up in
 * lastScanResult, marks units as discovered, and then raises ScanComplete, on which listeners read
 * the cache. The target check does not consult the cache but tests sector, ownership and distance
 * directly.
 */
#include "ui/hud/targeting/HudAutoScanner.h"

#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitController.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/hud/targeting/HudScanner.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(HudAutoScanner);

namespace {
bool worldIgnoresScanRange(const Unit& unit) {
    const Ref<EngineWQD> engine = unit.GetEngine();
    return engine && engine->world && engine->world->PlayerIgnoreScanRange;
}

// The player's own faction and units without one do not count as hostile. The call also has a side
// effect: it makes sure that both factions have an attitude to each other, and the verdict is read
// from the other faction's side.
bool isHostileToLocal(const Unit& unit, Faction* localFaction) {
    const Ref<Faction> faction = unit.GetFaction();
    if (!localFaction || !faction || faction.Get() == localFaction)
        return false;
    const Ref<FactionAttitude> attitude = faction->GetOrCreateAttitude(*localFaction);
    localFaction->CreateAttitudeIfNone(*faction);
    return attitude && attitude->IsHostile();
}

void addHostile(TargetScanResult& result, const Unit& unit) {
    const UnitType type = unit.GetUnitType();
    // Other hostile units set the general flags but are left out of this count.
    if (type == UnitType::Ship || type == UnitType::Station)
        ++result.HostileShipAndStationCount;
    const Ref<UnitController> pilot = unit.GetController();
    // An armed hostile counts as in combat only through its pilot; one without a controller adds
    // nothing here.
    if (unit.IsArmed() && pilot && pilot->IsInCombat()) {
        result.HostileTargetsInCombat = true;
        const Ref<AIUnitController> ai = pilot.As<AIUnitController>();
        const Ref<Unit> combatTarget = ai ? ai->GetCombatTarget() : nullptr;
        // Needs an AI pilot whose combat target belongs to the player, so a hostile fighting
        // somebody else sets only the broader combat flag.
        if (combatTarget && combatTarget->IsOwnedByPlayer())
            result.HostileTargetsInCombatTargettingPlayerFaction = true;
    }
    result.HostileTargets = true;
}
} // namespace

void HudAutoScanner::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("AutoSearchTargetsInterval", AutoSearchTargetsInterval);
    fields("HudScanner", hudScanner);
    fields("HudScreen", hudScreen, Optional);
}

void HudAutoScanner::UpdateTargetting(Unit& playerUnit) {
    // The interval limits only the scan. The target check below runs on every call, so a target
    // that flies out of range is dropped without waiting for the next scan.
    if (Time::Now() > nextAutoSearchTargetsTime) {
        PerformTargetScan(playerUnit);
        nextAutoSearchTargetsTime = Time::Now() + AutoSearchTargetsInterval;
    }
    ClearCurrentTargetWhenInvalid(playerUnit);
}

void HudAutoScanner::PerformTargetScan(Unit& playerUnit) {
    if (playerUnit.IsDocked()) {
        // Replaces the whole result, so no hostile or combat flag from before docking stays set.
        // ScanComplete is still raised below.
        lastScanResult = {};
    } else {
        const Ref<GameController> controller = GameController::GetInstance();
        const LayerMask mask = controller ? controller->SelectableMask : LayerMask::All;
        // The results must be stored before ScanComplete is raised, so that listeners see this
        // scan and not the one before.
        lastScanResult = PerformTargetScan(false, 0, 0, mask, scannedUnitCache);
        if (lastScanResult.HostileTargetsInCombat)
            if (const Ref<EngineWQD> engine = playerUnit.GetEngine())
                engine->NotifyPlayerInCombat();
    }
    ScanComplete.Raise(*this);
}

TargetScanResult HudAutoScanner::PerformTargetScan(bool /*ignoreCurrent*/, float /*distanceScore*/,
                                                   float /*bearingScore*/, LayerMask layerMask,
                                                   std::vector<Ref<Unit>>& cache) {
    TargetScanResult result;
    // Without a scanner the cache is emptied, so the loop below has nothing to count and the
    // result stays at its defaults.
    if (hudScanner)
        hudScanner->PopulateSceneUnitCache(layerMask, cache);
    else
        cache.clear();

    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Faction> localFaction = engine ? engine->GetLocalFaction() : nullptr;
    for (const Ref<Unit>& unit : cache) {
        if (!unit)
            continue;
        const UnitType type = unit->GetUnitType();
        result.UnitTypeMask = result.UnitTypeMask | type;
        result.ShipTargets |= type == UnitType::Ship;
        result.StationTargets |= type == UnitType::Station;
        result.GateTargets |= type == UnitType::JumpGate;
        if (type == UnitType::Cargo) {
            result.CargoTargets = true;
            const Ref<Faction> faction = unit->GetFaction();
            // Cargo without an owner or of the player's own faction counts as tractorable; cargo
            // of another faction only sets CargoTargets.
            if (!faction || faction == localFaction)
                ++result.TractorableCargoCount;
        } else if (type != UnitType::Misc && type != UnitType::None) {
            ++result.NonCargoCount;
        }

        // Worked out for each unit, not only for ships, since it also creates missing attitudes
        // between the two factions.
        const bool hostile = isHostileToLocal(*unit, localFaction.Get());
        // What the player has seen stays on the scanner at any distance. A player whose person is gone (the ship
        // lost, the next one not yet boarded) has no faction to remember it.
        if (localFaction && unit->IsDiscoverable())
            if (const Ref<FactionDiscovery> discovery = localFaction->GetDiscovery())
                discovery->DiscoverUnit(unit.Get(), true);
        // Hostile comes first, so a unit is counted as hostile or as owned, not both.
        if (hostile)
            addHostile(result, *unit);
        else if (unit->IsOwnedByPlayer())
            result.OwnedTargets = true;
    }
    return result;
}

void HudAutoScanner::ClearCurrentTargetWhenInvalid(Unit& playerUnit) {
    if (!hudScreen)
        return;
    const Ref<Unit> target = hudScreen->GetCurrentTarget();
    if (!target)
        return;
    const Ref<EngineWQD> engine = playerUnit.GetEngine();
    // The target must be targettable and in the active sector whatever else holds. Beyond that one
    // reason is enough: the world ignores scan range, the unit is the player's or an ally's, or it
    // is static and known or in range.
    const bool stays = target->IsTargettable(playerUnit.GetFaction().Get()) && engine &&
                       target->GetSector() == engine->GetActiveSector() &&
                       (worldIgnoresScanRange(playerUnit) || UnitExtensions::IsOwnedByPlayerOrAllied(*target) ||
                        UnitStaticOrWithinTargetRange(playerUnit, *target));
    if (!stays)
        hudScreen->SetCurrentTarget(nullptr);
}

bool HudAutoScanner::UnitStaticOrWithinTargetRange(const Unit& localUnit, const Unit& targetUnit) {
    if (worldIgnoresScanRange(localUnit))
        return true;
    // A discovered static unit passes at any distance; one not yet discovered falls through to the
    // range test like a moving unit.
    if (targetUnit.IsStatic()) {
        const Ref<Faction> faction = localUnit.GetFaction();
        const Ref<FactionDiscovery> discovery = faction ? faction->GetDiscovery() : nullptr;
        if (discovery && discovery->IsUnitDiscovered(targetUnit))
            return true;
    }
    const Ref<UnitComponentHolder> holder = localUnit.GetComponents();
    // Without components the range is 0, and as the comparison is strict nothing is then within
    // it. With a range of 1000, a unit at 999 passes and one at exactly 1000 does not.
    const double range = holder ? holder->ScanRange : 0.0;
    return (localUnit.GetTransform().GetPosition() - targetUnit.GetTransform().GetPosition()).Length() < range;
}

bool HudAutoScanner::IsUnitInScanCache(const Unit& unit) const {
    // Compares addresses, so this answers for the very same unit object, as of the last time the
    // cache was filled or cleared.
    return std::any_of(scannedUnitCache.begin(), scannedUnitCache.end(),
                       [&unit](const Ref<Unit>& scanned) { return scanned.Get() == &unit; });
}

void HudAutoScanner::ClearTargetCache() {
    // Empties only the units; lastScanResult keeps its counts and flags until the next scan.
    scannedUnitCache.clear();
}

void HudAutoScanner::Awake() {
    if (!hudScreen)
        hudScreen = VarnObjectHelper::FindInParentsOrSelf<HudScreenUI>(&GetGameObject());
    // Reserved once, so that scans within this capacity need not reallocate the vector.
    scannedUnitCache.reserve(ScannedUnitCacheCapacity);
}

void HudAutoScanner::Update() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> player = engine ? engine->GetPlayerUnit() : nullptr;
    // Without a player unit, or while it has no active unit, neither the scan nor the target check
    // runs, and the cache and the target stay as they are.
    if (player && player->GetActiveUnit())
        UpdateTargetting(*player);
}

} // namespace gatewake
