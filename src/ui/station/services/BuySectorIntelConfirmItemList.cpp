/*
 * Fills one row of the list of revealed units from its unit. Refresh copies the unit's name,
 * faction, class picture and path state into the widgets, skipping those that are not set. The
 * parts that need the running game, the faction's colour and the picture, are left as they are
 * when there is no engine.
 */
#include "ui/station/services/BuySectorIntelConfirmItemList.h"

#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/hud/condition/UnitPathIconsDisplay.h"

namespace gatewake {

GATEWAKE_COMPONENT(BuySectorIntelConfirmItemList);
GATEWAKE_COMPONENT(BuySectorIntelConfirmItem);

void BuySectorIntelConfirmItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("NameLabel", NameLabel, Optional);
    fields("FactionLabel", FactionLabel, Optional);
    fields("IconImage", IconImage, Optional);
    fields("UnitPathIconsDisplay", unitPathIconsDisplay, Optional);
}

void BuySectorIntelConfirmItem::Refresh() {
    // An empty row returns before touching a widget, so whatever it showed before stays.
    if (!Item)
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (NameLabel)
        NameLabel->Text = UnitExtensions::GetFriendlyName(*Item, false);
    if (FactionLabel) {
        const Ref<Faction> faction = Item->GetFaction();
        const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
        // The standing is measured from the local player's faction. It is null when there is no
        // engine, player or faction, and is handed to the colour lookup like that.
        const Ref<Faction> local = player ? player->GetFaction() : nullptr;
        // A unit without a faction gets an empty text, which also clears the name left by an
        // earlier unit.
        FactionLabel->Text = faction ? faction->ShortName : std::string();
        if (engine)
            FactionLabel->color = engine->GetFactionHostilityColor(faction.Get(), local.Get());
    }
    if (IconImage && engine && engine->GetEngineResources())
        IconImage->texture =
            engine->GetEngineResources()->GetUnitClassRenderSpriteOrDefault(Item->GetUnitClass().Get());
    if (unitPathIconsDisplay)
        unitPathIconsDisplay->SetUnit(Item.Get());
}

} // namespace gatewake
