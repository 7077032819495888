/*
 * Draws one row for each component bay, using the installed component class to choose both the
 * text and the name's colour. The row remembers the name's original colour on waking, and each
 * refresh picks between that and the empty-bay colour.
 */
#include "ui/station/equipment/ComponentTradeBayList.h"

#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace gatewake {

GATEWAKE_COMPONENT(ComponentTradeBayList);
GATEWAKE_COMPONENT(ComponentTradeBayItem);

void ComponentTradeBayItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("NameText", NameText);
    fields("InstalledText", InstalledText, Optional);
    fields("IconImage", IconImage, Optional);
    fields("NothingInstalledColor", NothingInstalledColor);
}

void ComponentTradeBayItem::awake() {
    // Must be read before a refresh recolours the label; read later, the empty-bay colour could be
    // mistaken for the default.
    if (NameText)
        defaultNameTextColor = NameText->color;
}

void ComponentTradeBayItem::Refresh() {
    ItemListItemU::Refresh();
    if (!Item)
        return;
    const Ref<ComponentClass> installed = Item->GetInstalledComponentClass();
    if (NameText) {
        NameText->Text = Item->GetFriendlyName();
        // Written in both cases, so a row whose bay has since been filled loses the empty-bay
        // colour.
        NameText->color = installed ? defaultNameTextColor : NothingInstalledColor;
    }
    if (InstalledText)
        InstalledText->Text = installed ? installed->GetFriendlyName() : std::string("[None]");
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<EngineResources> resources = engine ? engine->GetEngineResources() : nullptr;
    // The bay itself is passed, not the installed class, so an empty bay is looked up too.
    if (IconImage && resources)
        IconImage->texture = resources->GetBayComponentOrAmmoSprite(Item.Get());
}

} // namespace gatewake
