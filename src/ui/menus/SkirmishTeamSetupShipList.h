#pragma once

#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"
#include "ui/menus/SkirmishShipItem.h"

namespace gatewake {

class Image;
class Label;

/// A list of ships in the team editor: the classes on offer, or the edited team's ships.
class SkirmishTeamSetupShipList : public ItemListUI<SkirmishShipItemRef> {
public:
    /// The position of the team whose ships it shows; -1 for the classes on offer.
    int TeamIndex = -1;

    void Describe(Fields& fields) override;
};

/// One ship of the team editor: its class's name, with " (You)" for the player's ship, hull type and picture.
class SkirmishTeamSetupShipItem : public ItemListItemU<SkirmishShipItemRef> {
public:
    Ref<Label> NameLabel;
    Ref<Label> ClassLabel;
    Ref<Image> ShipImage;

    void Describe(Fields& fields) override;

    void Refresh() override;
};

} // namespace gatewake
