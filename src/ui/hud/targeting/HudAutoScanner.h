#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"
#include "ui/hud/targeting/TargetScanResult.h"

#include <vector>

namespace gatewake {

class HudScanner;
class HudScreenUI;
class Unit;

/// Scans the player's surroundings every few seconds into a cache that the compass, the brackets, the scanner list
/// and the quick tractor read; sums the scan up, discovers what it sees for the player's faction, tells the engine
/// when hostiles round the player are fighting, and drops a target that has become invalid.
class HudAutoScanner : public Component {
public:
    /// Room reserved in the cache, so that a scan allocates nothing.
    static constexpr int ScannedUnitCacheCapacity = 100;

    /// Game seconds between scans.
    float AutoSearchTargetsInterval = 2;
    Ref<HudScanner> hudScanner;
    Ref<HudScreenUI> hudScreen;

    /// The scanner that has just scanned.
    using ScanCompleteHandler = Event<HudAutoScanner&>;

    /// Raised after every scan, also one made while docked.
    ScanCompleteHandler ScanComplete;

    void Describe(Fields& fields) override;

    /// The units of the last scan; they may have died since, so readers check them.
    const std::vector<Ref<Unit>>& GetScannedUnitCache() const { return scannedUnitCache; }
    const TargetScanResult& GetLastScanResult() const { return lastScanResult; }

    /// The periodic step: a scan when one is due, and the check of the current target every call.
    void UpdateTargetting(Unit& playerUnit);
    /// One scan now; docked, it sums up nothing and leaves the cache as it was.
    void PerformTargetScan(Unit& playerUnit);
    /// Fills `cache` and sums it up. The first three arguments have no effect.
    TargetScanResult PerformTargetScan(bool ignoreCurrent, float distanceScore, float bearingScore, LayerMask layerMask,
                                       std::vector<Ref<Unit>>& cache);
    /// Clears the HUD's target when it is no longer targettable, in the active sector and within reach.
    void ClearCurrentTargetWhenInvalid(Unit& playerUnit);
    /// The world ignores scan range, or the target is a discovered fixed unit, or it lies within scan range.
    static bool UnitStaticOrWithinTargetRange(const Unit& localUnit, const Unit& targetUnit);
    /// The last scan found the unit.
    bool IsUnitInScanCache(const Unit& unit) const;
    /// The engine empties the cache when the player docks.
    void ClearTargetCache();

private:
    void Awake() override;
    void Update() override;

    std::vector<Ref<Unit>> scannedUnitCache;
    TargetScanResult lastScanResult;
    /// Game clock.
    double nextAutoSearchTargetsTime = 0;
};

} // namespace gatewake
