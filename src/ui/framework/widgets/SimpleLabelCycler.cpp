/*
 * Switches between labels by activating the object of the one at `CurIndex` and deactivating the
 * one before it.
 */
#include "ui/framework/widgets/SimpleLabelCycler.h"

#include "game/util/maths/Maths.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"

namespace gatewake {

GATEWAKE_COMPONENT(SimpleLabelCycler);

void SimpleLabelCycler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("CurIndex", CurIndex);
    fields("Labels", Labels);
}

Ref<Label> SimpleLabelCycler::GetCurrentLabel() const {
    if (CurIndex < 0 || CurIndex >= int(Labels.size()))
        return {};
    return Labels[CurIndex];
}

void SimpleLabelCycler::CycleLabel(int step) {
    const Ref<Label> old = GetCurrentLabel();
    // An empty list has no range to wrap in, so the index goes to 0. With three labels, a step of
    // 1 from index 2 leads back to 0.
    CurIndex = Labels.empty() ? 0 : Maths::WrapValue(CurIndex + step, 0, int(Labels.size()));
    const Ref<Label> current = GetCurrentLabel();
    // With a single label the step ends where it began, and the label is not switched off and on.
    if (current == old)
        return;
    if (old)
        old->GetGameObject().SetActive(false);
    if (current)
        current->GetGameObject().SetActive(true);
}

// Only hides the others: the current label is not activated here, so it must already be active.
void SimpleLabelCycler::Awake() {
    const Ref<Label> current = GetCurrentLabel();
    for (const Ref<Label>& label : Labels)
        if (label && label != current)
            label->GetGameObject().SetActive(false);
}

} // namespace gatewake
