#pragma once

#include "ui/framework/ScreenBase.h"
#include "ui/menus/SkirmishShipItem.h"

#include <vector>

namespace gatewake {

class Button;
class Label;
class SkirmishSetupScreen;
class SkirmishTeamSetupShipList;
class UnitClass;

/// Edits the ships of one skirmish team on a copy: the classes on offer, the team's ships, and buttons to add,
/// remove, clear, make a ship the player's and show a ship's information. Only going back hands the new ships over.
class SkirmishTeamSetupScreen : public ScreenBase {
public:
    Ref<SkirmishTeamSetupShipList> AvailableShipList;
    Ref<SkirmishTeamSetupShipList> SelectedShipList;
    Ref<Label> TeamLabel;
    Ref<Button> AddShipButton;
    Ref<Button> RemoveShipButton;
    Ref<Button> SetAsPlayerButton;
    Ref<Button> ClearButton;
    Ref<Button> ShipInfoButton;

    void Describe(Fields& fields) override;

    Ref<SkirmishSetupScreen> GetSkirmishSetupUI() const { return skirmishSetupUI; }
    /// Takes the set-up screen's edited team: its name and a copy of its ships.
    void SetSkirmishSetupUI(Ref<SkirmishSetupScreen> setupScreen);
    /// The selected ship of the team, else the selected class on offer; none when neither has a selection.
    SkirmishShipItemRef GetCurrentShipType() const;
    int GetEditedTeamIndex() const { return editedTeamIndex; }

    void AddShip();
    void RemoveShip();
    void ClearShipSelection();
    /// Swaps the selected ship with the first.
    void SetAsPlayerButtonClick();
    void ShowShipInfo();
    /// Pilotable, usable classes for skirmishes that have a class name, in load order.
    static std::vector<Ref<UnitClass>> GetAvailableShips();
    /// The classes on offer, cheapest first.
    void LoadAvailableShipData();
    void RefreshButtons();
    void RefreshShipInfoButton();

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void update() override;
    void refresh() override;
    /// Hands the team's new ships to the set-up screen.
    bool onNavigatingBack() override;

private:
    std::vector<SkirmishShipItemRef> selectedShips() const;

    Ref<SkirmishSetupScreen> skirmishSetupUI;
    int editedTeamIndex = -1;
};

} // namespace gatewake
