/*
 * Fills the rows of the two taxi lists, one row type for sectors and one for stations. The lists
 * themselves add no code here: the rows read their item and the engine each time they are
 * refreshed, and leave out what a missing widget or engine makes impossible.
 */
#include "ui/station/missions/RequestTaxiLists.h"

#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/menus/maps/SectorIcons.h"

namespace gatewake {

GATEWAKE_COMPONENT(RequestTaxiSceneList);
GATEWAKE_COMPONENT(RequestTaxiSceneListItem);
GATEWAKE_COMPONENT(RequestTaxiStationList);
GATEWAKE_COMPONENT(RequestTaxiStationListItem);

void RequestTaxiSceneListItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("SceneNameLabel", SceneNameLabel, Optional);
    fields("SectorDisplayIcons", SectorDisplayIcons, Optional);
    fields("SectorPathIconsDisplay", SectorPathIconsDisplay, Optional);
}

void RequestTaxiSceneListItem::Refresh() {
    // A row without an item is left exactly as it was.
    if (!Item)
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // Without an engine there is no active sector to measure from, and null is passed in its
    // place.
    if (SceneNameLabel)
        SceneNameLabel->Text =
            TextFormattingHelper::GetSectorNameAndDistance(*Item, engine ? engine->GetActiveSector().Get() : nullptr);
    if (SectorDisplayIcons) {
        SectorDisplayIcons->SetSector(Item.Get());
        SectorDisplayIcons->Refresh();
    }
    if (SectorPathIconsDisplay)
        SectorPathIconsDisplay->SetSector(Item.Get());
}

void RequestTaxiStationListItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("StationNameLabel", StationNameLabel, Optional);
    fields("FactionLabel", FactionLabel, Optional);
    fields("IconImage", IconImage, Optional);
}

void RequestTaxiStationListItem::Refresh() {
    if (!Item)
        return;
    const Unit& station = *Item;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (StationNameLabel)
        StationNameLabel->Text = UnitExtensions::GetFriendlyName(station, false);
    const Ref<Faction> faction = station.GetFaction();
    if (FactionLabel) {
        // A station without an owner shows a dash, so the column is not blank.
        FactionLabel->Text = faction ? faction->ShortName : std::string("-");
        const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
        const Ref<Faction> playerFaction = player ? player->GetFaction() : nullptr;
        // Either faction may be null here, for an unowned station or a missing player; only the
        // engine is required for the colour.
        if (engine)
            FactionLabel->color = engine->GetFactionHostilityColor(faction.Get(), playerFaction.Get());
    }
    const Ref<EngineResources> resources = engine ? engine->GetEngineResources() : nullptr;
    // The texture stays unchanged when the engine or its resources are missing.
    if (IconImage && resources)
        IconImage->texture = resources->GetUnitClassRenderSpriteOrDefault(station.GetUnitClass().Get());
}

} // namespace gatewake
