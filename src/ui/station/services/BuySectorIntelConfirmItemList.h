#pragma once

#include "game/universe/units/Unit.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

namespace gatewake {

class Image;
class Label;
class UnitPathIconsDisplay;

/// The units that a purchase of sector intelligence revealed.
class BuySectorIntelConfirmItemList : public ItemListUI<Ref<Unit>> {};

/// One revealed unit: its picture, its name, its faction in the colour of its standing, and whether a path leads to
/// it.
class BuySectorIntelConfirmItem : public ItemListItemU<Ref<Unit>> {
public:
    Ref<Label> NameLabel;
    Ref<Label> FactionLabel;
    Ref<Image> IconImage;
    Ref<gatewake::UnitPathIconsDisplay> unitPathIconsDisplay;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

} // namespace gatewake
