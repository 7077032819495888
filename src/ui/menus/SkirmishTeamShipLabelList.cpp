/*
 * Shows the ships of a team as name and picture, and supplies the naming rule that the team
 * editor's rows share. Here the player mark comes from the entry's stored flag, not from its place
 * in the list, so the flags must be up to date before a refresh.
 */
#include "ui/menus/SkirmishTeamShipLabelList.h"

#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace gatewake {

GATEWAKE_COMPONENT(SkirmishTeamShipLabelList);
GATEWAKE_COMPONENT(SkirmishTeamShipLabel);

void SkirmishTeamShipLabel::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("NameLabel", NameLabel);
    fields("IconImage", IconImage, Optional);
}

// A class named "Kestrel" gives "Kestrel (You)" for the player and plain "Kestrel" otherwise.
std::string SkirmishTeamShipLabel::GetShipName(const UnitClass& unitClass, bool isPlayer) {
    std::string name = unitClass.GetClassAndSeriesName(false);
    if (isPlayer)
        name += " (You)";
    return name;
}

void SkirmishTeamShipLabel::Refresh() {
    ItemListItemU::Refresh();
    if (!Item)
        return;
    // Without a class there is nothing to name, so the old text is cleared before leaving.
    if (!Item->unitClass) {
        if (NameLabel)
            NameLabel->Text.clear();
        return;
    }
    if (NameLabel)
        NameLabel->Text = GetShipName(*Item->unitClass, Item->IsPlayer);
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (IconImage && engine && engine->GetEngineResources())
        IconImage->texture = engine->GetEngineResources()->GetUnitClassThumbnailSpriteOrDefault(Item->unitClass.Get());
}

} // namespace gatewake
