#pragma once

#include "ui/framework/EngineScreenUI.h"

#include <string_view>
#include <vector>

namespace gatewake {

class Button;
class RequestTaxiSceneList;
class RequestTaxiStationList;
class Sector;
class Unit;

/// A free, instant ride for the player in person (the ship stays docked) to any other station the player's faction
/// knows of, once that station's owner allows the player to dock.
class RequestTaxiScreen : public EngineScreenUI<> {
public:
    static constexpr std::string_view DockingDeniedMessage = "Docking denied";

    Ref<RequestTaxiSceneList> SceneList;
    Ref<RequestTaxiStationList> StationList;
    Ref<Button> RequestTaxiButton;

    void Describe(Fields& fields) override;

    void PopulateSceneList();
    void PopulateStationList();
    void RefreshTaxiButton();
    /// A discovered, standing station that is not a turret and not where the player is docked.
    bool ShouldShowUnit(const Unit& unit) const;
    void RequestTaxiButtonClick();

    /// The discovered sectors, nearest to the given one first, ties in discovery order.
    static std::vector<Ref<Sector>> OrderByJumpDistance(std::vector<Ref<Sector>> sectors, const Sector* from);

protected:
    void awake() override;
    void refresh() override;
};

} // namespace gatewake
