/*
 * Fills one scanner row from its item whenever the list refreshes it: condition display, waypoint
 * marks, distance, then the name and its colour.
 */
#include "ui/hud/targeting/HUDScannerDisplayListItem.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/util/text/TextFormattingHelper.h"
#include "game/util/text/UnitNamer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Label.h"
#include "ui/hud/condition/UnitConditionControllerStatic.h"
#include "ui/hud/condition/UnitInfoHelper.h"

namespace gatewake {

GATEWAKE_COMPONENT(HUDScannerDisplayListItem);

void HUDScannerDisplayListItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("MissionPathIcon", MissionPathIcon, Optional);
    fields("CustomPathIcon", CustomPathIcon, Optional);
    fields("UnitConditionControllerStatic", UnitConditionControllerStatic, Optional);
    fields("NameText", NameText, Optional);
    fields("DistanceText", DistanceText, Optional);
}

void HUDScannerDisplayListItem::Refresh() {
    ItemListItemU::Refresh();
    // A row without an item stops here and keeps what its widgets last showed.
    if (!Item)
        return;
    const Ref<Unit> unit = Item->Unit;
    if (UnitConditionControllerStatic)
        UnitConditionControllerStatic->SetLocalUnit(unit.Get());
    VarnObjectHelper::SetShown(MissionPathIcon, Item->IsMissionWaypoint);
    VarnObjectHelper::SetShown(CustomPathIcon, Item->IsCustomWaypoint);
    // The distance is the one stored when the list was built, not measured here, so it changes
    // only when a rebuild brings a new item.
    if (DistanceText)
        DistanceText->Text = TextFormattingHelper::FormatDistance(Item->Distance);
    // Kept after the marks and the distance, which need only the item; the name and colour read
    // the unit itself.
    if (!unit || !NameText)
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    bool showingShipName = false;
    NameText->Text = UnitNamer::GetNameWithFactionAndFleet(*unit, true, true, showingShipName);
    // The colour depends on the local faction as well as the unit; without an engine, null is
    // passed for the faction.
    NameText->color = UnitInfoHelper::GetUnitDisplayColor(*unit, engine ? engine->GetLocalFaction().Get() : nullptr);
}

} // namespace gatewake
