#include "platform/widgets/Selectable.h"

#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/scene/KeptSearch.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetParts.h"
#include "platform/widgets/Widgets.h"

namespace gatewake {

namespace {

/// The label that names each control, at or below its object, kept with the objects that the search met on its way
/// to it: whatever reads the screen asks every control shown in every frame, and what comes, goes or hides elsewhere
/// below the control keeps it.
KeptSearches<Ref<Label>> captionLabels;

const StaticReset captionLabelsReset{[] { captionLabels.Clear(); }};

} // namespace

void Selectable::Describe(Fields& fields) {
    fields("Interactable", Interactable);
    fields("Highlights", Highlights);
    fields("OnClick", OnClick);
}

bool Selectable::IsInteractable() const {
    if (!Interactable || !IsActiveAndEnabled())
        return false;
    for (Ref<GameObject> object = &GetGameObject(); object; object = object->GetParent())
        if (const CanvasGroup* group = PartsOf(*object).group.Get(); group && !group->Interactable)
            return false;
    return true;
}

double Selectable::GetHeldSeconds() const {
    return presses.empty() ? 0 : Time::RealNow() - presses.front().since;
}

Widget& Selectable::GetWidget() const {
    return *PartsOf(GetGameObject()).widget;
}

std::string Selectable::GetCaption() const {
    const GameObject& object = GetGameObject();
    const Ref<Label> label =
        captionLabels.Of(object).Of([&](auto& meet) { return ComponentInChildren<Label>(object, meet); });
    return label ? label->GetShownText() : std::string();
}

void Selectable::OnDisable() {
    presses.clear();
    hoverCount = 0;
    if (Widgets::GetFocus() == this)
        Widgets::SetFocus(nullptr);
}

} // namespace gatewake
