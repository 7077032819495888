/*
 * Answers which kinds of object the scanner display should show, from six optional toggles, and
 * marks which toggles have something to filter after a scan. Toggles missing from the scene are
 * skipped and read as off.
 */
#include "ui/hud/targeting/HUDScannerDisplayFilterToggles.h"

#include "platform/scene/Fields.h"
#include "ui/hud/targeting/HUDScannerFilterToggle.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(HUDScannerDisplayFilterToggles);

void HUDScannerDisplayFilterToggles::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("AsteroidsToggle", AsteroidsToggle, Optional);
    fields("CargoToggle", CargoToggle, Optional);
    fields("ShipsToggle", ShipsToggle, Optional);
    fields("StationsToggle", StationsToggle, Optional);
    fields("WormholesToggle", WormholesToggle, Optional);
    fields("HostilesToggle", HostilesToggle, Optional);
}

bool HUDScannerDisplayFilterToggles::IsShowingAll() const {
    const auto all = GetAll();
    // No filter switched on means no filtering: with all six off or missing this is true, and a
    // single one switched on makes it false.
    return std::none_of(all.begin(), all.end(), [](const Ref<HUDScannerFilterToggle>& t) { return t && t->IsOn(); });
}

void HUDScannerDisplayFilterToggles::RefreshToggles(const HUDScannerScanFilterResult& filterResult) {
    const auto mark = [](const Ref<HUDScannerFilterToggle>& toggle, bool available) {
        if (toggle)
            toggle->SetAvailable(available);
    };
    mark(StationsToggle, filterResult.Stations);
    mark(ShipsToggle, filterResult.Ships);
    mark(CargoToggle, filterResult.Cargo);
    mark(HostilesToggle, filterResult.Hostiles);
    mark(AsteroidsToggle, filterResult.Asteroids);
    mark(WormholesToggle, filterResult.Wormholes);
}

std::array<Ref<HUDScannerFilterToggle>, 6> HUDScannerDisplayFilterToggles::GetAll() const {
    // The order is part of the contract with IsOn, which uses the filter type's number as the
    // index: 2 picks CargoToggle.
    return {StationsToggle, ShipsToggle, CargoToggle, AsteroidsToggle, WormholesToggle, HostilesToggle};
}

bool HUDScannerDisplayFilterToggles::IsOn(HUDScannerFilterType type) const {
    // A type outside 0 to 5 makes at() throw.
    const Ref<HUDScannerFilterToggle> toggle = GetAll().at(static_cast<int>(type));
    return toggle && toggle->IsOn();
}

} // namespace gatewake
