#pragma once

#include "game/engine/interface/CargoPickerScreen.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <memory>
#include <string>

namespace gatewake {

class Image;
class Label;

/// The cargo picker's choices.
class CargoPickerList : public ItemListUI<std::shared_ptr<CargoPickerItem>> {};

/// One choice: the class's icon and its name with the quantity available.
class CargoPickerListItem : public ItemListItemU<std::shared_ptr<CargoPickerItem>> {
public:
    Ref<Image> CargoIconImage;
    Ref<Label> NameLabel;

    void Describe(Fields& fields) override;
    void Refresh() override;

    /// "{class name} ({maximum} available)".
    static std::string GetNameText(const CargoPickerItem& item);
};

} // namespace gatewake
