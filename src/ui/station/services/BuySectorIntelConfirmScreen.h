#pragma once

#include "game/engine/interface/SectorIntelReportScreen.h"
#include "ui/framework/EngineScreenUI.h"

#include <vector>

namespace gatewake {

class BuySectorIntelConfirmItemList;
class ToggleWaypointButtonController;
class Unit;

/// What a purchase of sector intelligence revealed, in the order it was discovered, with a waypoint to the chosen
/// one.
class BuySectorIntelConfirmScreen : public EngineScreenUI<SectorIntelReportScreen> {
public:
    Ref<BuySectorIntelConfirmItemList> ItemList;
    Ref<ToggleWaypointButtonController> ToggleWaypointController;

    void Describe(Fields& fields) override;

    /// The screen's own copy of the purchased units.
    std::vector<Ref<Unit>>& GetUnits() { return units; }
    void SetUnits(std::vector<Ref<Unit>> value) override;
    void RefreshWaypointToggleEnabled();

protected:
    void awake() override;
    void refresh() override;

private:
    std::vector<Ref<Unit>> units;
};

} // namespace gatewake
