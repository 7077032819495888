#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace gatewake {

class Faction;
class Sector;
class Unit;

/// One find of the scanner: who found what, and when.
class UnitScannerItem {
public:
    /// The faction's unit that scanned.
    Ref<Unit> SourceUnit;
    /// The unit found.
    Ref<Unit> ScannedUnit;
    /// Scenario elapsed time of the find, in seconds of game time.
    double TimeOfDiscovery = 0;
};

/// A round-robin sweep over a faction's units: each step looks around one unit within its scan range and records
/// what it finds, by found unit and by the scanning unit's sector. Beside a faction; nothing drives it yet, and
/// nothing of it is saved.
class UnitScanner : public Component {
public:
    /// Initial capacity of the map of all results.
    static constexpr int ScannedUnitsCapacity = 50;
    /// Initial capacity of each sector's map of results.
    static constexpr int SceneResultsCapacity = 30;

    /// Scenario time of the next sweep step; kept for whoever drives the sweep.
    double timeOfNextUnitScan = 0;

    Ref<Faction> GetFaction() const { return faction; }
    /// A different, non-null faction restarts the sweep; earlier results stay.
    void SetFaction(Faction* value);
    /// Restarts the sweep.
    void OnFactionAssigned();

    /// One step: scans from the unit at the sweep index, then advances it. A round over n units takes n + 1 steps.
    void NextUnitScan();
    /// The unit has a component holder and a sector and belongs to the scanner's faction.
    bool ShouldSearchFromUnit(const Unit& unit) const;
    /// Records every selectable unit within the unit's scan range, itself included.
    void SearchFromUnit(Unit& unit);
    /// The latest find replaces an earlier one overall; per sector the first find stays.
    void AddScanResult(Unit& sourceUnit, Unit& unit);
    /// Old index + 1, or 0 once past the last unit.
    void SetNextUnit();
    /// Created empty on first request, so never missing.
    OrderedMap<int, std::shared_ptr<UnitScannerItem>>& GetSceneResults(const Sector& scene);
    /// The finds in that sector, first find per unit.
    std::vector<std::shared_ptr<UnitScannerItem>> GetUnitsInScene(const Sector& scene);
    /// False for none.
    bool HasFoundUnit(const Unit* unit) const;

    /// Index of the unit to scan from next; -1 when the sweep starts afresh.
    int GetNextUnitToScanIndex() const { return nextUnitToScanIndex; }
    /// The latest find of each unit, by the found unit's `UniqueId`.
    const OrderedMap<int, std::shared_ptr<UnitScannerItem>>& GetScannedUnits() const { return scannedUnits; }

private:
    void Awake() override;

    Ref<Faction> faction;
    int nextUnitToScanIndex = -1;
    OrderedMap<int, std::shared_ptr<UnitScannerItem>> scannedUnits;
    /// By the scanning unit's sector `UniqueId`, then by the found unit's `UniqueId`.
    OrderedMap<int, OrderedMap<int, std::shared_ptr<UnitScannerItem>>> scannedUnitsByScene;
};

} // namespace gatewake
