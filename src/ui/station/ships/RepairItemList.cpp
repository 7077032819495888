/*
 * Lists what needs repair on the repair screen's unit and draws each entry's condition. The list
 * finds its RepairUI once, then on each refresh collects the damaged hull and the worn components
 * and hands them over as its items. Each row asks RepairUI for the name and condition of its
 * entry.
 */
#include "ui/station/ships/RepairItemList.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "ui/station/ships/RepairUI.h"

#include <vector>

namespace gatewake {

GATEWAKE_COMPONENT(RepairUIItemList);
GATEWAKE_COMPONENT(RepairUIShipPartItem);

std::string RepairItem::ToString() const {
    // An entry without a component, as the list makes for the hull, prints as "None".
    return "RepairItem. Component: " + (Component ? Component->ToString() : std::string("None"));
}

void RepairUIItemList::awake() {
    repairUI = VarnObjectHelper::FindInParentsOrSelf<RepairUI>(&GetGameObject());
}

void RepairUIItemList::OnRefreshing() {
    ItemListUI::OnRefreshing();
    const Ref<Unit> unit = repairUI ? repairUI->Unit : nullptr;
    if (!unit)
        return;
    std::vector<RepairEntry> parts;
    const Ref<DestructableUnit> hull = unit->GetDestructable();
    const Ref<UnitClass> unitClass = unit->GetUnitClass();
    // The hull comes first, as an entry without a component, and only when it has lost health.
    if (hull && unitClass && hull->GetCurrentHealth() < unitClass->GetMaxHealth())
        parts.push_back(RepairItem{});
    if (const Ref<UnitComponentHolder> holder = unit->GetComponents())
        for (const Ref<ComponentBase>& component : holder->GetUnitComponents())
            if (component && component->GetCondition() < 1)
                parts.push_back(RepairItem{component});
    SetItems(parts);
}

void RepairUIShipPartItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("ConditionGraphic", ConditionGraphic, Optional);
    fields("ConditionSlider", ConditionSlider, Optional);
    fields("Label", Label, Optional);
    fields("RepairUI", RepairUI, Optional);
}

void RepairUIShipPartItem::Refresh() {
    ItemListItemU::Refresh();
    if (!RepairUI)
        RepairUI = VarnObjectHelper::FindInParentsOrSelf<gatewake::RepairUI>(&GetGameObject());
    const Ref<DockUI> dock = DockUI::GetInstance();
    if (!ConditionSlider || !Item || !RepairUI || !dock || !dock->GetPlayerCurrentUnit())
        return;
    if (Label)
        Label->Text = RepairUI::GetComponentPartName(*Item);
    // One reading feeds both the slider and the colour, so the two always agree.
    const float condition = RepairUI->GetCurrentComponentCondition(*Item);
    ConditionSlider->SetValueSilently(condition);
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (ConditionGraphic && engine)
        ConditionGraphic->color = engine->GetHullColor(condition);
}

} // namespace gatewake
