#pragma once

#include "game/universe/unitclasses/UnitType.h"

namespace gatewake {

/// What one scan of the player's surroundings found, summed up for the HUD, the engine and the quick tractor.
struct TargetScanResult {
    /// Cargo pods without a faction or of the player's faction.
    int TractorableCargoCount = 0;
    /// Hostile ships and stations.
    int HostileShipAndStationCount = 0;
    /// Units that are neither cargo nor of type Misc nor of type None.
    int NonCargoCount = 0;
    /// The union of the types of all units seen.
    UnitType UnitTypeMask = UnitType::None;
    bool GateTargets = false;
    bool StationTargets = false;
    bool ShipTargets = false;
    bool CargoTargets = false;
    /// At least one hostile unit.
    bool HostileTargets = false;
    /// At least one non-hostile unit that the player owns.
    bool OwnedTargets = false;
    /// An armed hostile unit whose pilot is in combat.
    bool HostileTargetsInCombat = false;
    /// Such a unit's AI pilot is fighting something the player owns.
    bool HostileTargetsInCombatTargettingPlayerFaction = false;

    bool operator==(const TargetScanResult&) const = default;
};

} // namespace gatewake
