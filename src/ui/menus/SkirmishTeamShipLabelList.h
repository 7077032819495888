#pragma once

#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"
#include "ui/menus/SkirmishShipItem.h"

#include <string>

namespace gatewake {

class Image;
class Label;
class UnitClass;

/// The ships of the selected skirmish team.
class SkirmishTeamShipLabelList : public ItemListUI<SkirmishShipItemRef> {};

/// One ship of a team: its class's name, with " (You)" for the player's ship, and its picture.
class SkirmishTeamShipLabel : public ItemListItemU<SkirmishShipItemRef> {
public:
    Ref<Label> NameLabel;
    Ref<Image> IconImage;

    void Describe(Fields& fields) override;

    void Refresh() override;

    /// The class's full name, with " (You)" for the player.
    static std::string GetShipName(const UnitClass& unitClass, bool isPlayer);
};

} // namespace gatewake
