/*
 * Turns the unit picker's items into rows of text: a name coloured by the faction's standing with
 * the local faction, and a sector with its distance. The two text functions are static and work
 * from an item alone, so they need no row or engine; Refresh adds the colour, which does need the
 * engine.
 */
#include "ui/station/UnitPickerItemList.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitPickerItemList);
GATEWAKE_COMPONENT(UnitPickerItemListItem);

void UnitPickerItemListItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("NameLabel", NameLabel, Optional);
    fields("SectorLabel", SectorLabel, Optional);
}

std::string UnitPickerItemListItem::GetNameText(const UnitPickerItem& item) {
    return item.Unit ? UnitExtensions::GetFriendlyNameAndFactionShortName(*item.Unit) : std::string(NoneText);
}

std::string UnitPickerItemListItem::GetSectorText(const UnitPickerItem& item) {
    const Ref<Sector> sector = item.Unit ? item.Unit->GetSector() : nullptr;
    // Covers both the "None" choice and a unit that is in no sector.
    if (!sector)
        return {};
    // Without a local sector the distance is 0, which shows the sector's name alone.
    const int jumps = item.LocalSector ? sector->GetJumpDistanceTo(*item.LocalSector) : 0;
    return TextFormattingHelper::GetSectorNameAndDistance(*sector, jumps);
}

void UnitPickerItemListItem::Refresh() {
    ItemListItemU::Refresh();
    if (!Item)
        return;
    if (NameLabel) {
        NameLabel->Text = GetNameText(*Item);
        const Ref<EngineWQD> engine = EngineWQD::GetInstance();
        const Ref<Faction> faction = Item->Unit ? Item->Unit->GetFaction() : nullptr;
        const Ref<Faction> local = engine ? engine->GetLocalFaction() : nullptr;
        // Hostility is a relation between two factions, so the neutral colour is used when either
        // the unit's or the player's is missing.
        if (engine && Item->Unit)
            NameLabel->color = faction && local ? engine->GetFactionHostilityColor(faction.Get(), local.Get())
                                                : engine->GetAttitudeNeutralColor();
    }
    if (SectorLabel)
        SectorLabel->Text = GetSectorText(*Item);
}

} // namespace gatewake
