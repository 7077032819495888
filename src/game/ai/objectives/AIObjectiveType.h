#pragma once

namespace gatewake {

/// The kind of an objective definition. Saves store it to recreate a definition, and logs and object names spell
/// the members, so neither values nor names may change.
enum class AIObjectiveType : int {
    None = 0,
    CollectCargo = 1,
    Dock = 2,
    Patrol = 3,
    PatrolPath = 4,
    RTB = 5,
    Scavenge = 6,
    Wait = 7,
    AttackTarget = 8,
    AttackGroup = 9,
    AutonomousTrade = 10,
    ManualTrade = 11,
    Mine = 12,
    MoveTo = 13,
    SellCargo = 14,
    Trade = 15,
    JoinGroup = 16,
    DisposeCargo = 17,
    Protect = 18,
    AutonomousTransportPassengers = 19,
    AutonomousRoamLocationsObjective = 20,
    AutonomousBountyHunterObjective = 21,
    ManualRepairGroup = 22,
    Explore = 23,
    RepairAtNearest = 24,
    MoveToNearestFriendlyStation = 25,
};

} // namespace gatewake
