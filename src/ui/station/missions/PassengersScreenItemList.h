#pragma once

#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <vector>

namespace gatewake {

class DockUI;
class GameObject;
class Label;
class PassengerGroup;
class PassengersScreen;
class UnitPathIconsDisplay;

/// The passenger groups aboard the player's ship, then, when the ship may trade, those waiting at the station.
class PassengersScreenItemList : public ItemListUI<Ref<PassengerGroup>> {
public:
    Ref<PassengersScreen> PassengerInfoScreen;

    void Describe(Fields& fields) override;

    /// In the holders' order: aboard the current unit, then waiting at the root unit while the player may trade.
    static std::vector<Ref<PassengerGroup>> GetShownGroups(const DockUI& dock);

protected:
    void OnRefreshing() override;
};

/// One passenger group: an icon per passenger, where it is bound, the fare, and whether it is aboard.
class PassengersScreenListItem : public ItemListItemU<Ref<PassengerGroup>> {
public:
    Ref<GameObject> CountItemHolder;
    Ref<Label> DestinationLabel;
    Ref<Label> DestinationSceneLabel;
    Ref<Label> FareLabel;
    Ref<GameObject> PassengersOnBoardLabel;
    Ref<gatewake::UnitPathIconsDisplay> UnitPathIconsDisplay;

    void Describe(Fields& fields) override;
    void Refresh() override;

private:
    Ref<PassengersScreen> getScreen() const;
    void refreshPassengerIcons(const PassengerGroup& group);
    void refreshDestination(const PassengerGroup& group);
};

} // namespace gatewake
