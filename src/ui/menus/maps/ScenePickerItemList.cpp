/*
 * Draws one row of the sector picker from its item. Refresh first settles whether the sector
 * counts as discovered, and that one answer then chooses the text, the colour and whether the
 * display icons get a sector.
 */
#include "ui/menus/maps/ScenePickerItemList.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"
#include "ui/menus/maps/SectorIcons.h"

namespace gatewake {

GATEWAKE_COMPONENT(ScenePickerItemList);
GATEWAKE_COMPONENT(ScenePickerItemListItem);

void ScenePickerItemListItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("NameLabel", NameLabel, Optional);
    fields("SectorDisplayIcons", SectorDisplayIcons, Optional);
    fields("SectorPathIconsDisplay", SectorPathIconsDisplay, Optional);
}

bool ScenePickerItemListItem::IsDiscovered(const ScenePickerItem& item) {
    // An entry that does not show its status counts as discovered even without a sector, so a true
    // result does not promise that there is one.
    if (!item.ShowExploredStatus)
        return true;
    return item.Sector && SectorExtensions::IsDiscoveredByLocalFaction(*item.Sector);
}

void ScenePickerItemListItem::Refresh() {
    ItemListItemU::Refresh();
    if (!Item)
        return;
    const bool discovered = IsDiscovered(*Item);
    const Ref<Sector> sector = Item->Sector;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (NameLabel) {
        // Tested before `discovered`, which can be true for a null sector.
        if (!sector) {
            NameLabel->Text = NoneText;
        } else if (discovered) {
            // The active sector may be null here, and is then passed on as null.
            const Ref<Sector> active = engine ? engine->GetActiveSector() : nullptr;
            NameLabel->Text = TextFormattingHelper::GetSectorNameAndDistance(*sector, active.Get());
        } else {
            NameLabel->Text = sector->Name;
        }
        if (engine)
            NameLabel->color = discovered ? engine->DiscoveredSectorColor : engine->UndiscoveredSectorColor;
    }
    // Gets the sector whether discovered or not, unlike the display icons below. Null is passed on
    // as well, so a row given another item does not keep its earlier sector.
    if (SectorPathIconsDisplay)
        SectorPathIconsDisplay->SetSector(sector.Get());
    if (SectorDisplayIcons) {
        SectorDisplayIcons->SetSector(discovered ? sector.Get() : nullptr);
        SectorDisplayIcons->Refresh();
    }
}

} // namespace gatewake
