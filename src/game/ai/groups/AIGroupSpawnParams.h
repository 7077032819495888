#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <string>
#include <vector>

namespace gatewake {

class AIGroup;
class Faction;
class Person;
class Sector;
class Unit;
class UnitClass;

/// One ship of a group to spawn.
struct AIGroupSpawnShipParams {
    Ref<Person> PilotPrefab;
    /// The ship's own name when not empty.
    std::string ShipName;
    Ref<UnitClass> unitClass;
    /// Not saved; true again after loading.
    bool AddCargoLoadout = true;
};

/// A group to spawn, kept by mission offers and in saves. It needs `GroupPrefab` and either `TargetDock` or
/// `TargetScene`.
struct AIGroupSpawnParams {
    Ref<Faction> faction;
    Ref<AIGroup> GroupPrefab;
    Ref<Unit> HomeBase;
    /// Saved; spawning does not read it.
    Ref<Sector> HomeScene;
    /// The unit name of every ship when not empty.
    std::string ShipDesignation;
    /// In spawn order.
    std::vector<AIGroupSpawnShipParams> Ships;
    /// The group stands at this unit and its ships dock in its hangar when all of them fit.
    Ref<Unit> TargetDock;
    /// Without a dock; the height is dropped.
    Vec3 TargetPosition;
    Ref<Sector> TargetScene;
};

} // namespace gatewake
