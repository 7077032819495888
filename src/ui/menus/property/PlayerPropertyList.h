#pragma once

#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

namespace gatewake {

class CargoUsageSlider;
class GameObject;
class Label;
class Unit;
class UnitConditionControllerUI;
class Widget;

/// The units of the property screen, in the screen's order.
class PlayerPropertyList : public ItemListUI<Ref<Unit>> {};

/// One unit of the player's: its condition and hold, name and fleet, where it is, what it is doing, whether the
/// player is aboard, and one mark for each own carrier it is docked inside.
class PlayerPropertyListItem : public ItemListItemU<Ref<Unit>> {
public:
    Ref<Label> NameLabel;
    Ref<Label> LocationLabel;
    Ref<Label> OrderLabel;
    Ref<GameObject> CurrentShipGraphic;
    Ref<gatewake::UnitConditionControllerUI> UnitConditionController;
    Ref<gatewake::CargoUsageSlider> CargoUsageSlider;
    Ref<GameObject> DockLevelIndicatorRoot;
    Ref<GameObject> DockLevelIndicatorTemplate;
    int OffsetPerDockLevel = 16;
    Ref<Widget> DockOffsetLayout;

    void Describe(Fields& fields) override;
    void Refresh() override;

private:
    void refreshDockLevel(const Unit& unit);
};

} // namespace gatewake
