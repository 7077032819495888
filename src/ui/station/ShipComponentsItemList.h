#pragma once

#include "game/universe/components/bays/ComponentBay.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

namespace gatewake {

class Graphic;
class Image;
class Label;
class Slider;
class UnitComponentHolder;

/// One bay of the bay list: its name, what is installed, condition and power.
class ShipComponentsListItem : public ItemListItemU<Ref<ComponentBay>> {
public:
    Ref<Label> NameLabel;
    Ref<Label> InstalledLabel;
    Ref<Image> IconImage;
    /// 0..1, shown only with a component.
    Ref<Slider> ConditionSlider;
    /// Takes the hull colour of the condition.
    Ref<Graphic> ConditionSliderColorTarget;
    /// Green when the component is switched on, red when off.
    Ref<Graphic> PoweredUpGraphic;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

/// The visible bays of one unit.
class ShipComponentsItemList : public ItemListUI<Ref<ComponentBay>> {
public:
    void SetItemsFromUnitComponents(const UnitComponentHolder& holder);
};

} // namespace gatewake
