#pragma once

#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"
#include "ui/framework/widgets/StatGeneratorUI.h"

namespace gatewake {

class ComponentBay;
class Image;
class Label;
class Texture;
class UnitClass;
class UnitHangarBay;

/// The component bays of a unit class with the components it is fitted with as standard.
class ShipInfoBaysListUI : public ItemListUI<Ref<ComponentBay>> {};

/// One bay: its name, its standard component and that component's icon. A click opens the component's information.
class ShipInfoBaysItemUI : public ItemListItemU<Ref<ComponentBay>> {
public:
    Ref<Image> IconImage;
    Ref<Label> BayNameLabel;
    Ref<Label> InstalledLabel;

    void Describe(Fields& fields) override;
    void Refresh() override;
    void OnButtonClick() override;
    void RefreshIconImageSprite();
    Ref<Texture> GetIconImageSprite() const;
    void ShowInfo();
};

/// The hangar bays of a unit, largest hull type first.
class HangarBayList : public ItemListUI<Ref<UnitHangarBay>> {};

/// One hangar bay and the largest hull it takes.
class HangarBayItem : public ItemListItemU<Ref<UnitHangarBay>> {
public:
    Ref<Label> TitleLabel;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

/// The figures of a unit class, read from its template as it is fitted as standard, so that two classes compare row
/// by row.
class ShipStatsGenerator : public StatGeneratorUI<Ref<UnitClass>> {
protected:
    void refresh() override;
};

} // namespace gatewake
