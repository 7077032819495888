/*
 * Shows the ships of the team editor, with one row type serving both the classes on offer and the
 * edited team. A row asks its parent list for the team index and the first item to learn whether
 * it stands for the player's ship. The entry's own player flag is not read, so the mark follows a
 * swap at once.
 */
#include "ui/menus/SkirmishTeamSetupShipList.h"

#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/core/Enum.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/menus/SkirmishTeamShipLabelList.h"

namespace gatewake {

GATEWAKE_COMPONENT(SkirmishTeamSetupShipList);
GATEWAKE_COMPONENT(SkirmishTeamSetupShipItem);

void SkirmishTeamSetupShipList::Describe(Fields& fields) {
    ItemListUI::Describe(fields);
    fields("TeamIndex", TeamIndex);
}

void SkirmishTeamSetupShipItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("NameLabel", NameLabel);
    fields("ClassLabel", ClassLabel, Optional);
    fields("ShipImage", ShipImage, Optional);
}

void SkirmishTeamSetupShipItem::Refresh() {
    ItemListItemU::Refresh();
    if (!Item)
        return;
    // An entry without a class blanks the name, so a row does not go on showing the ship it held
    // before.
    if (!Item->unitClass) {
        if (NameLabel)
            NameLabel->Text.clear();
        return;
    }
    const UnitClass& unitClass = *Item->unitClass;
    // Only the first place of the first team's own list is the player's; the classes on offer and other teams never
    // show the mark.
    const Ref<SkirmishTeamSetupShipList> list = ParentList.As<SkirmishTeamSetupShipList>();
    // The emptiness test must precede front(). Items are compared by pointer: with two ships of
    // one class in team 0, only the row holding the first entry is marked.
    const bool isPlayer =
        list && list->TeamIndex == 0 && !list->GetActiveItems().empty() && list->GetActiveItems().front() == Item;
    if (NameLabel)
        NameLabel->Text = SkirmishTeamShipLabel::GetShipName(unitClass, isPlayer);
    if (ClassLabel)
        ClassLabel->Text = EnumName(unitClass.HullType);
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (ShipImage && engine && engine->GetEngineResources())
        ShipImage->texture = engine->GetEngineResources()->GetUnitClassThumbnailSpriteOrDefault(&unitClass);
}

} // namespace gatewake
