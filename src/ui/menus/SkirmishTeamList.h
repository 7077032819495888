#pragma once

#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"
#include "ui/menus/SkirmishTeam.h"

namespace gatewake {

class Label;

/// The teams of the skirmish set-up.
class SkirmishTeamList : public ItemListUI<SkirmishTeamRef> {};

/// One team: its name and a picture of each of its ships, in order.
class SkirmishTeamListItem : public ItemListItemU<SkirmishTeamRef> {
public:
    Ref<Label> NameLabel;
    Ref<GameObject> ShipsContainer;
    /// An image object, copied once per ship.
    Ref<GameObject> ShipImageTemplate;

    void Describe(Fields& fields) override;

    void Refresh() override;
};

} // namespace gatewake
