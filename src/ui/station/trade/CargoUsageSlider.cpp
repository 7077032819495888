/*
 * Draws how full a cargo bay is, as a bar from 0 to 1 and a text of used and total volume. The
 * plain slider reads its bay on Refresh; the advanced one adds a second bar for
 * ExpectedCargoUsage, which its owner writes before calling Refresh. Neither follows the bay by
 * itself, so a change shows only after another Refresh.
 */
#include "ui/station/trade/CargoUsageSlider.h"

#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/units/Unit.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"

namespace gatewake {

GATEWAKE_COMPONENT(CargoUsageSlider);
GATEWAKE_COMPONENT(AdvancedCargoUsageSlider);

namespace {

/// Usage over capacity; a hold of no capacity reads as empty rather than as a division by zero.
float usage01(float usage, float capacity) {
    // A usage of 30 in a capacity of 120 gives 0.25. The result is not capped here, so an overfull
    // bay gives more than 1.
    return capacity > 0 ? usage / capacity : 0;
}

std::string usageText(float usage, float capacity) {
    return Format("{0} / {1}", TextFormattingHelper::FormatCargoVolume(usage),
                  TextFormattingHelper::FormatCargoVolume(capacity));
}

} // namespace

void CargoUsageSlider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("CargoBay", CargoBay, Optional);
    fields("Slider", slider, Optional);
    fields("Label", label, Optional);
}

void CargoUsageSlider::Refresh() {
    // Without a bay the bar is emptied, so that a row reused for another unit does not show the last one's load.
    const float usage = CargoBay ? CargoBay->GetUsage() : 0;
    const float capacity = CargoBay ? CargoBay->GetCapacity() : 0;
    if (slider)
        slider->SetValueSilently(usage01(usage, capacity));
    if (label)
        label->Text = usageText(usage, capacity);
}

void AdvancedCargoUsageSlider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("CargoBay", CargoBay, Optional);
    fields("Slider", slider, Optional);
    fields("ExpectedUsageSlider", ExpectedUsageSlider, Optional);
    fields("Label", label, Optional);
    fields("ExpectedCargoUsage", ExpectedCargoUsage);
}

// Resetting the expected usage makes both bars agree until a pending trade is written in. Nothing
// is redrawn until Refresh.
void AdvancedCargoUsageSlider::SetUnit(const Unit* unit) {
    CargoBay = unit ? unit->GetCargoBayComponent() : nullptr;
    ExpectedCargoUsage = CargoBay ? CargoBay->GetUsage() : 0;
}

void AdvancedCargoUsageSlider::SetUnitAndRefresh(const Unit* unit) {
    SetUnit(unit);
    Refresh();
}

void AdvancedCargoUsageSlider::Refresh() {
    const float usage = CargoBay ? CargoBay->GetUsage() : 0;
    const float capacity = CargoBay ? CargoBay->GetCapacity() : 0;
    // With no bay, an expected usage left over from an earlier one is ignored.
    const float expected = CargoBay ? ExpectedCargoUsage : 0;
    if (slider)
        slider->SetValueSilently(usage01(usage, capacity));
    if (ExpectedUsageSlider)
        ExpectedUsageSlider->SetValueSilently(usage01(expected, capacity));
    // The text gives the present usage; the expected one appears only in its bar.
    if (label)
        label->Text = usageText(usage, capacity);
}

} // namespace gatewake
