#pragma once

#include "game/economy/cargo/CargoBayItem.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <memory>

namespace gatewake {

class CargoBayComponent;
class Image;
class Label;

/// The entries of a cargo hold. Each refresh gives fresh entries, so a refresh keeps no selection.
class ShipCargoItemList : public ItemListUI<std::shared_ptr<CargoBayItem>> {
public:
    /// The hold's entries as `UIHelper::GetCargoItems` orders them.
    void SetItemsFromBay(const CargoBayComponent* bay);
};

/// One entry of a hold: icon, name, quantity and the volume it fills.
class ShipCargoPanelItemUI : public ItemListItemU<std::shared_ptr<CargoBayItem>> {
public:
    Ref<Image> Icon;
    Ref<Label> NameLabel;
    Ref<Label> QuantityLabel;
    Ref<Label> TotalVolumeLabel;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

} // namespace gatewake
