#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Unit;
class UniverseGameTypeInfo;
class UniverseGameTypeSpawnUnit;
struct UniverseScenarioData;
class WorldBase;

/// A start position of the open universe, below a sector, directly or under one of its units: it serves one start
/// type and names which of that start type's units it creates.
class UniverseWorldSpawnData : public Component {
public:
    /// The start type this marker serves.
    Ref<UniverseGameTypeInfo> GameTypeInfo;
    /// Index into the start type's `SpawnUnits`; below 0 the marker creates no unit.
    int SpawnedUnitIndex = -1;
    /// The player's faction's virtue once this marker has created its unit.
    float PlayerVirtue = 0.5f;

    void Describe(Fields& fields) override;

    /// When its unit entry exists and is the start type's player unit.
    bool IsPlayerSpawn() const;
    /// The entry at `SpawnedUnitIndex`; none outside the list.
    Ref<UniverseGameTypeSpawnUnit> GetSpawnedUnitInfo() const;

    /// Applies the marker's attitudes and creates its unit for the player; none when it makes no unit.
    Ref<Unit> Spawn(WorldBase& world, UniverseScenarioData& scenarioData);
    /// The entry's class with its default components and cargo, at the entry's health.
    Ref<Unit> CreatePlayerUnit(const UniverseGameTypeSpawnUnit& spawnUnit) const;
    /// Gives the unit to the player and puts it in place: docked in the unit the marker lies on, else at the marker.
    void SetupNewPlayerUnit(WorldBase& world, Unit& unit, const UniverseGameTypeSpawnUnit& spawnUnit) const;
    /// The start type's own set-up of the new unit.
    void ApplySpecificGameModes(WorldBase& world, Unit& unit) const;
    /// Fits the world's tractor beam in the unit's first tractor bay.
    void SetupScavenengerGameType(WorldBase& world, Unit& unit) const;
    /// One unit of refinery parts in the hold.
    void SetupRefineryOwnerGameType(Unit& unit) const;
};

} // namespace gatewake
