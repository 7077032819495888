#pragma once

#include "platform/scene/Component.h"
#include "ui/hud/targeting/HUDScannerItem.h"

#include <array>

namespace gatewake {

class HUDScannerFilterToggle;

/// The scanner list's bar of six filters.
class HUDScannerDisplayFilterToggles : public Component {
public:
    Ref<HUDScannerFilterToggle> AsteroidsToggle;
    Ref<HUDScannerFilterToggle> CargoToggle;
    Ref<HUDScannerFilterToggle> ShipsToggle;
    Ref<HUDScannerFilterToggle> StationsToggle;
    Ref<HUDScannerFilterToggle> WormholesToggle;
    Ref<HUDScannerFilterToggle> HostilesToggle;

    void Describe(Fields& fields) override;

    /// No toggle is on.
    bool IsShowingAll() const;
    /// Shows each toggle's availability mark from the scan's flags.
    void RefreshToggles(const HUDScannerScanFilterResult& filterResult);
    /// The six, in the order of the filter kinds.
    std::array<Ref<HUDScannerFilterToggle>, 6> GetAll() const;
    /// Whether the toggle of that kind is on; a missing toggle counts as off.
    bool IsOn(HUDScannerFilterType type) const;
};

} // namespace gatewake
