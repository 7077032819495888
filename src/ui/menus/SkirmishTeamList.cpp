/*
 * Draws one row per team: the name, and a strip of pictures made anew on every refresh. Nothing is
 * carried over from the previous strip, so added, removed or reordered ships need no tracking, but
 * a refresh has to follow for the row to show them.
 */
#include "ui/menus/SkirmishTeamList.h"

#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/menus/SkirmishTeamShipLabelList.h"

namespace gatewake {

GATEWAKE_COMPONENT(SkirmishTeamList);
GATEWAKE_COMPONENT(SkirmishTeamListItem);

void SkirmishTeamListItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("NameLabel", NameLabel);
    fields("ShipsContainer", ShipsContainer);
    fields("ShipImageTemplate", ShipImageTemplate);
}

void SkirmishTeamListItem::Refresh() {
    if (Item && NameLabel)
        NameLabel->Text = Item->TeamName;
    if (ShipsContainer) {
        for (const Ref<GameObject>& child : ShipsContainer->GetChildren()) {
            // Switched off before being destroyed, so the old picture stops showing without
            // relying on when the object itself goes away.
            child->SetActive(false);
            Destroy(child);
        }
        const Ref<EngineWQD> engine = EngineWQD::GetInstance();
        const Ref<EngineResources> resources = engine ? engine->GetEngineResources() : nullptr;
        if (Item && ShipImageTemplate)
            for (const SkirmishShipItemRef& ship : Item->Ships) {
                // A null entry still gets its own picture object, so picture n keeps standing for
                // ship n.
                const Ref<GameObject> made = Instantiate(ShipImageTemplate, ShipsContainer);
                made->SetActive(true);
                const Ref<Image> image = made->GetComponent<Image>();
                if (image && resources)
                    image->texture =
                        resources->GetUnitClassThumbnailSpriteOrDefault(ship ? ship->unitClass.Get() : nullptr);
            }
    }
    ItemListItemU::Refresh();
}

} // namespace gatewake
