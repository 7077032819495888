#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Button;
class DockingBayButtonController;
class Label;
class MissionOptionsController;
class Unit;
class UnitHangar;

/// The station facilities panel of the dock main screen: one button for each facility of the place the player is
/// docked at. A facility that the place lacks hides its button; only the bounty board stays, disabled.
class DockFacilitiesUI : public Component {
public:
    static constexpr const char* DockingBayText = "Docking Bay";

    Ref<Button> RenameStationButton;
    Ref<Button> ScratchcardButton;
    Ref<Button> StationInfoButton;
    Ref<Button> CompleteMissionButton;
    Ref<Button> BountyButton;
    Ref<Button> BuySectorIntelButton;
    Ref<Button> BuyShipButton;
    Ref<Button> CargoPricesButton;
    /// The job board.
    Ref<Button> MissionSpecsButton;
    Ref<Button> RequestTaxiButton;
    /// The option buttons of the player's guided mission, which the panel hands it every frame.
    Ref<gatewake::MissionOptionsController> MissionOptionsController;
    Ref<DockingBayButtonController> DockedShipsButtonController;
    Ref<Label> DockedShipsLabel;
    Ref<Label> MissionSpecsLabel;

    void Describe(Fields& fields) override;

    void Refresh();
    void RefreshButtons();
    void RefreshJobBoardLabel();
    static int GetMissionSpecCount(const Unit* unit);
    static Ref<UnitHangar> FindHangar();

    static bool ShouldShowMissionSpecsButton();
    static bool ShouldShowBuyShipButton();
    static bool ShouldShowTaxiButton();
    static bool ShouldShowCargoPricesButton();
    static bool ShouldShowStationInfoButton();
    static bool ShouldShowScratchcardButton();
    static bool ShouldShowRenameStationButton();
    static bool ShouldShowBuySectorIntelButton();
    static bool ShouldShowCompleteMissionButton();
    /// A root unit without a faction has no bounty board.
    static bool ShouldShowBountyButton();

    void MissionSpecsButtonClick();
    void BuyShipButtonClick();
    void RequestTaxiButtonClick();
    void CargoPricesButtonClick();
    void StationInfoButtonClick();
    void ScratchcardButtonClick();
    void RenameStationButtonClick();
    void BuySectorIntelButtonClick();
    void CompleteMissionButtonClick();
    void BountyButtonClick();

private:
    void Awake() override;
    void Update() override;

    void refreshVolatileButtons();
    void refreshDockedShipsLabel();

    int oldDockedShipsCount = -1;
};

} // namespace gatewake
