#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/OrderedSet.h"
#include "platform/scene/Component.h"

#include <limits>
#include <optional>
#include <vector>

namespace gatewake {

class CargoTrader;
class Faction;
class Sector;
class Unit;

/// The sectors and units a faction has discovered, and the cargo traders it came to know on the way. Only stations,
/// jump gates and asteroids are discovered as units. Beside the faction.
class FactionDiscovery : public Component {
public:
    /// When a unit was discovered.
    struct DiscoveredUnitData {
        /// Engine scaled clock; `Untimed` for a discovery without a time stamp.
        float TimeOfDiscovery = Untimed;
    };

    static constexpr float Untimed = std::numeric_limits<float>::lowest();

    /// Saved.
    OrderedSet<int> DiscoveredSectorIds;

    Ref<Faction> GetFaction() const { return faction; }
    void SetFaction(Faction* value);

    // ---- Discovering ----

    /// False when already known.
    bool DiscoverSector(Sector& sector);
    /// False for none or a unit already known, whether or not that discovery was timed. Does not test whether the
    /// unit is discoverable.
    bool DiscoverUnit(Unit* unit, bool setTimeOfDiscovery);
    void DiscoverUnitsInSector(Sector& sector);
    void DiscoverStationsInSector(Sector& sector);
    void DiscoverAsteroidsInSector(Sector& sector);
    void DiscoverAllSectors();
    void DiscoverAllUnits(bool staticOnly = true);
    void DiscoverAllJumpGates();
    /// Skips unstable gates.
    void DiscoverAllNormalJumpGates();
    /// The sector of every unit of the faction.
    void DiscoverAllOccupiedScenes();

    // ---- Queries ----

    bool IsSectorDiscovered(const Sector& sector) const;
    bool IsUnitDiscovered(const Unit& unit) const;
    /// None when the unit is not discovered.
    std::optional<float> GetTimeOfDiscovery(const Unit& unit) const;
    int GetDiscoveredScenesCount() const { return DiscoveredSectorIds.Count(); }
    /// Ids without a sector are skipped.
    std::vector<Ref<Sector>> GetDiscoveredScenesList() const;
    std::vector<int> GetDiscoveredUnitIds() const;
    /// Ids without a unit are skipped.
    std::vector<Ref<Unit>> GetDiscoveredUnits() const;
    /// The list itself, each trader once, in order of discovery. Traders that are gone or whose unit is destroyed are
    /// dropped from it first, so that every entry handed out is live.
    const std::vector<Ref<CargoTrader>>& GetDiscoveredTraders();
    /// Stations, then jump gates, then asteroids, each in the sector's order.
    std::vector<Ref<Unit>> GetUndiscoveredUnitsInScene(const Sector& sector) const;
    bool HasUndiscoveredUnitsInScene(const Sector& sector) const;
    /// What this faction could sell the other as intelligence, in the order of the other's undiscovered units.
    std::vector<Ref<Unit>> GetDiscoveredUnitsInSceneWhichOtherFactionHasnt(const Sector& sector,
                                                                           Faction& otherFaction) const;
    bool HasDiscoveredUnitsInSceneWhichOtherFactionHasnt(const Sector& sector, Faction& otherFaction) const;
    /// Discovered or not.
    int TotalDiscoverableUnitsInSector(const Sector& sector) const;

    /// Keeps only the ids for which the engine still has a unit.
    void TrimInvalidDiscoveredUnits();

private:
    void Awake() override;
    /// Appends the unit's cargo trader unless it is known already.
    void addTraderOf(const Unit& unit);

    std::vector<Ref<CargoTrader>> discoveredTraders;
    Ref<Faction> faction;
    /// By unit `UniqueId`. The ids are saved, the times are not.
    OrderedMap<int, DiscoveredUnitData> discoveredUnits;
};

} // namespace gatewake
