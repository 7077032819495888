#pragma once

#include "platform/core/Ref.h"

#include <memory>
#include <vector>

namespace gatewake {

class Unit;

/// One row of the scanner list.
struct HUDScannerItem {
    Ref<gatewake::Unit> Unit;
    /// World units from the player's unit when the list was built.
    float Distance = 0;
    /// The first point of the player's own waypoint path.
    bool IsCustomWaypoint = false;
    /// The first point of one of the player's mission paths.
    bool IsMissionWaypoint = false;
};

/// Rows are shared, so that a row's identity survives a rebuild of the list only when the list keeps it.
using HUDScannerItemRef = std::shared_ptr<HUDScannerItem>;

/// Whether the scan met at least one unit of each kind that the filters name.
struct HUDScannerScanFilterResult {
    bool Stations = false;
    bool Ships = false;
    bool Cargo = false;
    bool Hostiles = false;
    bool Asteroids = false;
    bool Wormholes = false;

    bool operator==(const HUDScannerScanFilterResult&) const = default;
};

struct HUDScannerScanResult {
    HUDScannerScanFilterResult FilterResult;
    std::vector<HUDScannerItemRef> Items;
};

/// The kinds that the scanner list's filter toggles pick.
enum class HUDScannerFilterType : int {
    Stations = 0,
    Ships = 1,
    Cargo = 2,
    Asteroids = 3,
    Wormholes = 4,
    Hostiles = 5,
};

} // namespace gatewake
