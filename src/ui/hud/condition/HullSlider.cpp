/*
 * Copies a unit's hull state into a slider and a label, either of which may be absent.
 */
#include "ui/hud/condition/HullSlider.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"

namespace gatewake {

GATEWAKE_COMPONENT(HullSlider);

void HullSlider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Unit", Unit, Optional);
    fields("Label", Label, Optional);
    fields("Slider", Slider, Optional);
}

void HullSlider::Refresh() {
    const Ref<DestructableUnit> destructable = Unit ? Unit->GetDestructable() : nullptr;
    // With no unit, or one that has no destructable part, both widgets keep what they last showed.
    if (!destructable)
        return;
    // Set silently, so that showing the hull does not raise the slider's change as a player's drag
    // would.
    if (Slider)
        Slider->SetValueSilently(destructable->GetHealthNormalized());
    if (!Label)
        return;
    const Ref<UnitClass> unitClass = Unit->GetUnitClass();
    // A unit without a class is shown against a maximum of zero.
    const float maxHealth = unitClass ? unitClass->GetMaxHealth() : 0.0f;
    Label->Text = Format("{0} / {1}", TextFormattingHelper::FormatHullValue(destructable->GetCurrentHealth()),
                         TextFormattingHelper::FormatHullValue(maxHealth));
}

} // namespace gatewake
