#pragma once

#include "game/engine/interface/ScenePickerScreen.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <memory>
#include <string>

namespace gatewake {

class Label;
class SectorDisplayIcons;
class SectorPathIconsDisplay;

/// The scene picker's entries.
class ScenePickerItemList : public ItemListUI<std::shared_ptr<ScenePickerItem>> {};

/// One entry: a discovered sector by name and jumps from the active sector, with its icons; an undiscovered one by
/// name alone, quieter and without icons; "[None]" for the entry without a sector.
class ScenePickerItemListItem : public ItemListItemU<std::shared_ptr<ScenePickerItem>> {
public:
    static constexpr std::string_view NoneText = "[None]";

    Ref<Label> NameLabel;
    Ref<gatewake::SectorDisplayIcons> SectorDisplayIcons;
    Ref<gatewake::SectorPathIconsDisplay> SectorPathIconsDisplay;

    void Describe(Fields& fields) override;
    void Refresh() override;

    /// Whether the entry draws as discovered: always when it does not show its explored status.
    static bool IsDiscovered(const ScenePickerItem& item);
};

} // namespace gatewake
