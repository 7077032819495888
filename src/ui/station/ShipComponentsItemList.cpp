/*
 * Fills a list with the visible bays of one unit and draws a row for each. The list takes its
 * bays, already filtered and sorted, from ShipComponentsHelper; a row then reads its bay and the
 * installed component afresh at each Refresh. Nothing here watches the component, so a change in
 * ammunition, condition or power appears only when the rows are refreshed again.
 */
#include "ui/station/ShipComponentsItemList.h"

#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "game/universe/units/Unit.h"
#include "platform/content/Resources.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "ui/framework/widgets/GraphicExtensions.h"
#include "ui/station/ShipComponentsHelper.h"
#include "ui/station/UnitComponentsScreen.h"

namespace gatewake {

GATEWAKE_COMPONENT(ShipComponentsListItem);
GATEWAKE_COMPONENT(ShipComponentsItemList);

void ShipComponentsListItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("NameLabel", NameLabel);
    fields("InstalledLabel", InstalledLabel);
    fields("IconImage", IconImage, Optional);
    fields("ConditionSlider", ConditionSlider, Optional);
    fields("ConditionSliderColorTarget", ConditionSliderColorTarget, Optional);
    fields("PoweredUpGraphic", PoweredUpGraphic, Optional);
}

namespace {

// Null stands for an empty bay. A turret that uses ammunition gets its load in brackets, so a
// "Railgun" with 40 of "Slug" reads "Railgun (40x Slug)", and one without a current projectile
// reads "Railgun ([None])". A component without a class gives an empty name.
std::string installedText(const ComponentBase* component) {
    if (!component)
        return "[None]";
    const Ref<ComponentClass> componentClass = component->GetComponentClass();
    std::string name = componentClass ? componentClass->GetFriendlyName() : std::string();
    const auto* turret = dynamic_cast<const ProjectileTurretComponent*>(component);
    if (turret && turret->UsesAmmo())
        name = Format("{0} ({1})", name, UnitComponentsScreen::GetTurretAmmoLabel(*turret));
    return name;
}

/// The interface's own green and red, so that the mark sits with the rest of the list.
Color poweredColor(bool powered) {
    // The named colour is looked up at each call; the screen's constant stands in when the lookup
    // finds none.
    if (powered)
        return Resources::FindColor("good").value_or(UnitComponentsScreen::OnlineColor);
    return Resources::FindColor("bad").value_or(UnitComponentsScreen::OfflineColor);
}

} // namespace

void ShipComponentsListItem::Refresh() {
    ItemListItemU::Refresh();
    const ComponentBay* bay = Item.Get();
    // A row without a bay stops here and leaves its widgets as they were.
    if (!bay)
        return;
    const Ref<ComponentBase> component = bay->GetInstalledComponent();
    if (NameLabel)
        NameLabel->Text = bay->GetFriendlyName();
    if (InstalledLabel)
        InstalledLabel->Text = installedText(component.Get());
    // An empty bay hides the slider instead of showing it at 0, which would look like a wrecked
    // component.
    if (ConditionSlider) {
        ConditionSlider->GetGameObject().SetActive(component != nullptr);
        if (component)
            ConditionSlider->SetValueSilently(component->GetHealthNormalized());
    }
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // The slider and its colour both use the normalized health, so they agree. Without an engine
    // there is no hull colour to ask for, and the old one stays.
    if (ConditionSliderColorTarget && component && engine)
        GraphicExtensions::SetColor(*ConditionSliderColorTarget,
                                    engine->GetHullColor(component->GetHealthNormalized()));
    if (PoweredUpGraphic) {
        PoweredUpGraphic->GetGameObject().SetActive(component != nullptr);
        if (component)
            GraphicExtensions::SetColor(*PoweredUpGraphic, poweredColor(component->GetUserPowered()));
    }
    if (IconImage && engine && engine->GetEngineResources())
        IconImage->texture = engine->GetEngineResources()->GetBayComponentOrAmmoSprite(bay);
}

void ShipComponentsItemList::SetItemsFromUnitComponents(const UnitComponentHolder& holder) {
    // A holder without a unit empties the list, so that the bays of an earlier unit do not stay on
    // show.
    const Ref<Unit> unit = holder.GetUnit();
    if (!unit) {
        ClearActiveItems();
        return;
    }
    const std::vector<Ref<ComponentBay>> bays = ShipComponentsHelper::GetUnitVisibleBays(*unit);
    SetItems(bays);
}

} // namespace gatewake
