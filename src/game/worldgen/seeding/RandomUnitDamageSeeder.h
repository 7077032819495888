#pragma once

#include "platform/core/OrderedSet.h"

namespace gatewake {

class Faction;
class WorldBase;
class WorldSeedSettings;

/// Leaves some of the AI factions' ships damaged when a new game starts, most of them only a little.
class RandomUnitDamageSeeder {
public:
    /// `groupsToIgnore` is not consulted: designer-placed groups are damaged too.
    static void Seed(WorldBase& world, const OrderedSet<int>& groupsToIgnore, const WorldSeedSettings& settings);
    static void FactionSeedDamageToShips(WorldBase& world, Faction& faction, const WorldSeedSettings& settings);
};

} // namespace gatewake
