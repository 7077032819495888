#pragma once

#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"
#include "ui/station/UnitPickerItem.h"

#include <memory>
#include <string>

namespace gatewake {

class Label;

/// The unit picker's list of choices.
class UnitPickerItemList : public ItemListUI<std::shared_ptr<UnitPickerItem>> {};

/// One choice: the unit with its faction, coloured by the faction's standing with the player, and its sector with
/// the jumps to it.
class UnitPickerItemListItem : public ItemListItemU<std::shared_ptr<UnitPickerItem>> {
public:
    static constexpr std::string_view NoneText = "None";

    Ref<Label> NameLabel;
    Ref<Label> SectorLabel;

    void Describe(Fields& fields) override;
    void Refresh() override;

    /// "None" for the empty choice, else the unit's name and faction.
    static std::string GetNameText(const UnitPickerItem& item);
    /// Empty for the empty choice, else the unit's sector with the jumps from the local sector when above 0.
    static std::string GetSectorText(const UnitPickerItem& item);
};

} // namespace gatewake
